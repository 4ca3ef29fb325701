/*
 * Creates the scene's nodes and materials and keeps them on the heap, so the pointers handed out
 * stay valid as the lists grow.
 */
#include "platform/fbx_kit/KFbxScene.h"

#include "platform/fbx_kit/KFbxSdkManager.h"

KFbxScene* KFbxScene::Create(KFbxSdkManager* manager, const char* name) {
    return manager->adopt(std::make_unique<KFbxScene>(name));
}

KFbxNode* KFbxScene::CreateNode(const std::string& nodeName) {
    nodes.push_back(std::make_unique<KFbxNode>(nodeName));
    return nodes.back().get();
}

KFbxSurfacePhong* KFbxScene::CreateMaterial(const std::string& materialName) {
    materials.push_back(std::make_unique<KFbxSurfacePhong>(materialName));
    return materials.back().get();
}

// The root is replaced first, dropping its child pointers before the nodes they aim at are freed;
// its address stays the same.
void KFbxScene::Clear() {
    root = KFbxNode("Scene");
    nodes.clear();
    materials.clear();
}
