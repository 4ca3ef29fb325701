// The FBX 5 layout (files of version 5000 to 5800), said again in FBX 6 records.
//
// In FBX 5 the "Model" records stand at the top level (there is no "Objects" record),
// each parent names its children in a "Children" list (there are no "Connections"),
// and a model holds its own materials and mesh data:
//  - a model that no "Children" list names is a root child, in file order; a child
//    follows its parent's list; a top-level "Fbx_Root" (as 5.0 writes it) stands for
//    the scene's root itself, so its children are root children after those, and its
//    transform (the exporter's axis conversion) becomes the root's: a "Model::Scene"
//    model;
//  - a model with "Vertices" is a mesh, any other takes its "Type" ("Light", "Camera",
//    "Null");
//  - the transform is the "Default" of the X, Y and Z channels below the "T", "R" and
//    "S" channels of its "Transform" channel, held in the model itself (5.0) or in the
//    model's record of the current take in "Takes" (5.8; the first take when none is
//    named current);
//  - "Normals" hold one normal per control point, "GeometryUVInfo" the texture
//    coordinates ("TextureUV"), "MaterialAssignation" and "Materials" say which of
//    the model's "Material" records a polygon takes; a material's "Ambient",
//    "Diffuse", "Specular", "Emissive", "Shininess" and "Alpha" (opacity) become the
//    FBX 6 properties of those meanings.
#pragma once

#include "platform/fbx_kit/FbxDocument.h"

// True when the document has no "Objects" record but top-level "Model" records.
bool hasFbx5Layout(const FbxDocument& document);

// The same scene as FBX 6 "Objects" and "Connections" records (the scene builder's
// input); the arrays are copied.
FbxDocument fbx5AsFbx6(const FbxDocument& document);
