// FBX model import: one FBX file into a Model with one material group per root child.
//
// Group i is root child i. A mesh child gives its group a triangle list: polygon vertex
// j becomes vertex j, its position and its normal both transformed as points (w = 1)
// by the child's global transform, its texture coordinate copied; normals and texture
// coordinates are read at the control-point index, whatever their mapping. Its colours
// come from its material layers. Any other child leaves its group empty.
// Limits: polygons are taken to be triangles (larger ones are not split). A file that
// cannot be read gives a model without groups. A mesh whose layer 0 lacks normals or
// texture coordinates, or with a polygon vertex outside its control points, normals or
// texture coordinates, leaves its group empty (vertex count 0). A group without a
// qualifying material keeps the default colours of Model::allocate.
#pragma once

#include <string>

#include "engine/Model.h"
#include "platform/fbx_kit/FbxKit.h"

// Writes "loading fbx-file: <path>" and imports the file.
Model loadFbx(const std::string& path);

// Fills a model from a scene the kit has imported: allocate, then one group per root
// child (the part of loadFbx after the kit import).
void importRootChildren(KFbxScene* scene, Model& model);

// Sets group i's colours from every qualifying material layer of the mesh in turn.
void loadMaterials(int i, KFbxMesh* mesh, Model& model);

AffineMatrix getGlobalDefaultTransform(KFbxNode* node);

// The row vector v times m, in double precision (the kit's transformRowVector, with which
// fbx_compare places its points too).
KFbxVector4 transformPoint(AffineMatrix m, KFbxVector4 v);
