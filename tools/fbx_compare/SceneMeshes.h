// The meshes of a kit scene at every depth of its hierarchy, in world space, for
// fbx_compare: each mesh node's control points under its global transform in the
// default take, with its name and its ancestors' names ("Model::" taken off). In the
// file's order: depth first, a node before its children, children as they are connected.
#pragma once

#include <vector>

#include "platform/fbx_kit/FbxKit.h"
#include "tools/fbx_compare/MeshComparison.h"

std::vector<SceneMesh> sceneMeshes(KFbxScene& scene);
