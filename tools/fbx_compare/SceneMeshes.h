// The meshes of a kit scene at every depth of its hierarchy, in world space, for
// fbx_compare: each mesh node's control points under its global transform in the
// default take, with its name and its ancestors' names ("Model::" taken off). In the
// file's order: depth first, a node before its children, children as they are connected.
// One walk of the scene: a node's world transform is its local one and then its parent's,
// starting from the root's global transform (models above the root count, as in the
// game). These are the products of KFbxNode::GetGlobalFromDefaultTake, which makes them
// again for every node, and the points are placed as the game places its vertices: they
// are the game's bit for bit. The meshes share one table of the nodes above them, in
// the same order. A chain of N meshes takes time and memory in N, as N meshes side by
// side do.
#pragma once

#include <vector>

#include "platform/fbx_kit/FbxKit.h"
#include "tools/fbx_compare/MeshComparison.h"

std::vector<SceneMesh> sceneMeshes(KFbxScene& scene);
