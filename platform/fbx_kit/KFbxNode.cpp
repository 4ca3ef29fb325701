#include "platform/fbx_kit/KFbxNode.h"

KFbxNode* KFbxNode::treeRepresentative() {
    KFbxNode* top = this;
    while (top->treeLink != nullptr) {
        top = top->treeLink;
    }
    for (KFbxNode* node = this; node != top;) {
        KFbxNode* next = node->treeLink;
        node->treeLink = top;
        node = next;
    }
    return top;
}

// A child without a parent is the top of its tree: adding it closes a cycle exactly
// when this node lies in that tree.
bool KFbxNode::AddChild(KFbxNode* child) {
    if (child->parent != nullptr) {
        return false;
    }
    KFbxNode* childTree = child->treeRepresentative();
    KFbxNode* ownTree = treeRepresentative();
    if (childTree == ownTree) {
        return false;
    }
    childTree->treeLink = ownTree;
    child->parent = this;
    children.push_back(child);
    return true;
}

KFbxMesh* KFbxNode::GetMesh() {
    if (!attribute || attribute->GetAttributeType() != KFbxNodeAttribute::eMESH) {
        return nullptr;
    }
    return static_cast<KFbxMesh*>(attribute.get());
}

AffineMatrix KFbxNode::GetGlobalFromDefaultTake(int /*pivotSet*/) const {
    AffineMatrix global = composeLocalTransform(defaultTransform);
    for (const KFbxNode* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent) {
        global = multiplyTransforms(global, composeLocalTransform(ancestor->defaultTransform));
    }
    return global;
}
