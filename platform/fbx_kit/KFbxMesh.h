// A kit mesh: control points, polygon vertices and layers, as an FBX 6 model holds them.
//
// Contract: GetPolygonVertices gives, polygon after polygon, the control-point index of
// every polygon vertex (the file's end-of-polygon marking already undone); an index the
// file cannot express as one (not an integer, or out of range) reads as -1. Counts are
// not checked against each other: the caller checks every index against the arrays it
// reads. The w of every control point is 1.
#pragma once

#include <vector>

#include "platform/fbx_kit/KFbxLayer.h"
#include "platform/fbx_kit/KFbxNodeAttribute.h"
#include "platform/fbx_kit/KFbxVector4.h"

class KFbxMesh : public KFbxNodeAttribute {
  public:
    KFbxMesh() : KFbxNodeAttribute(eMESH) {}

    int GetControlPointsCount() const { return static_cast<int>(controlPoints.size()); }
    KFbxVector4* GetControlPoints() { return controlPoints.data(); }
    int GetPolygonVertexCount() const { return static_cast<int>(polygonVertices.size()); }
    int* GetPolygonVertices() { return polygonVertices.data(); }
    int GetLayerCount() const { return static_cast<int>(layers.size()); }
    // Layer index, or nullptr outside 0 .. GetLayerCount() - 1.
    KFbxLayer* GetLayer(int index) {
        return index >= 0 && index < GetLayerCount() ? &layers[index] : nullptr;
    }

    std::vector<KFbxVector4> controlPoints;
    std::vector<int> polygonVertices;
    std::vector<KFbxLayer> layers;
};
