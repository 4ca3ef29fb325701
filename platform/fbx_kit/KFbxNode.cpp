#include "platform/fbx_kit/KFbxNode.h"

bool KFbxNode::AddChild(KFbxNode* child) {
    if (child->parent != nullptr) {
        return false;
    }
    for (const KFbxNode* ancestor = this; ancestor != nullptr; ancestor = ancestor->parent) {
        if (ancestor == child) {
            return false;
        }
    }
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
