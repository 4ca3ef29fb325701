// One layer of a kit mesh: at most one normal, texture-coordinate and material element.
//
// Contract: each getter returns nullptr when the layer has no such element.
#pragma once

#include <memory>

#include "platform/fbx_kit/KFbxLayerElement.h"

class KFbxLayer {
  public:
    KFbxLayerElementNormal* GetNormals() { return normals.get(); }
    KFbxLayerElementUV* GetUVs() { return uvs.get(); }
    KFbxLayerElementMaterial* GetMaterials() { return materials.get(); }

    void SetNormals(std::unique_ptr<KFbxLayerElementNormal> element) {
        normals = std::move(element);
    }
    void SetUVs(std::unique_ptr<KFbxLayerElementUV> element) { uvs = std::move(element); }
    void SetMaterials(std::unique_ptr<KFbxLayerElementMaterial> element) {
        materials = std::move(element);
    }

  private:
    std::unique_ptr<KFbxLayerElementNormal> normals;
    std::unique_ptr<KFbxLayerElementUV> uvs;
    std::unique_ptr<KFbxLayerElementMaterial> materials;
};
