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

// From the topmost ancestor down, each node's local transform and then the global one
// above it: the products a walk down the tree reuses, so that fbx_compare's walk gives
// the game's placement bit for bit. A loop, not recursion: chains may be a million deep.
AffineMatrix KFbxNode::GetGlobalFromDefaultTake(int /*pivotSet*/) const {
    std::vector<const KFbxNode*> lineage;  // this node, its parent, ..., the topmost ancestor
    for (const KFbxNode* node = this; node != nullptr; node = node->parent) {
        lineage.push_back(node);
    }
    AffineMatrix global = composeLocalTransform(lineage.back()->defaultTransform);
    for (auto below = lineage.rbegin() + 1; below != lineage.rend(); ++below) {
        global = multiplyTransforms(composeLocalTransform((*below)->defaultTransform), global);
    }
    return global;
}
