// A kit scene: a root node and the nodes and materials below it, all owned here.
//
// Contract: the game asks for the root node only; the importer fills the scene. Filling
// it again first empties it. The root's transform is the identity but in FBX 5.0
// files, whose root model holds the exporter's axis conversion.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/fbx_kit/KFbxNode.h"
#include "platform/fbx_kit/KFbxSurfacePhong.h"

class KFbxSdkManager;

class KFbxScene {
  public:
    explicit KFbxScene(std::string name) : name(std::move(name)) {}

    // A new scene owned by the manager.
    static KFbxScene* Create(KFbxSdkManager* manager, const char* name);

    KFbxNode* GetRootNode() { return &root; }
    KFbxNode* CreateNode(const std::string& nodeName);
    KFbxSurfacePhong* CreateMaterial(const std::string& materialName);
    void Clear();

  private:
    std::string name;
    KFbxNode root{"Scene"};
    std::vector<std::unique_ptr<KFbxNode>> nodes;
    std::vector<std::unique_ptr<KFbxSurfacePhong>> materials;
};
