// Builds a kit mesh from an FBX 6 "Model" record that holds its mesh inline.
//
// Control points come from "Vertices" (three numbers each), polygon vertices from
// "PolygonVertexIndex" (a negative number -(i + 1) ends a polygon at index i). Layers
// come from the "Layer" records: layer L is the record whose number is L (there are as
// many layers as Layer records; a layer without its record is empty), and each of its
// "LayerElement" entries names an element by Type and TypedIndex: the model's
// "LayerElementNormal", "LayerElementUV" or "LayerElementMaterial" record with that
// number (the first of a number wins). Elements take their modes from
// "MappingInformationType" and "ReferenceInformationType" (unknown names read as no
// mapping and direct reference), normals from "Normals" and texture coordinates from
// "UV". A material element's direct array holds the node's connected materials (in
// connection order); with reference mode "Direct" the file's "Materials" numbers pick
// which of them, in their order (numbers outside the list are dropped), otherwise those
// numbers are the element's index array, which the game does not read, and all of
// them are held.
#pragma once

#include <memory>
#include <vector>

#include "platform/fbx_kit/FbxDocument.h"
#include "platform/fbx_kit/KFbxMesh.h"
#include "platform/fbx_kit/KFbxSurfacePhong.h"

std::unique_ptr<KFbxMesh> buildFbxMesh(const FbxRecord& model,
                                       const std::vector<KFbxSurfacePhong*>& nodeMaterials);
