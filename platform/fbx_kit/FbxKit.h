// The FBX kit layer: our own reader in place of the FBX kit the game was written for.
//
// Contract (what the game relies on): a manager in which an importer and a scene are
// created; the importer reads a file (FBX 6.x or 5.x, ASCII or binary of either byte
// order, as exporters of that time write them) into the scene; the scene's root node
// has the file's root models as direct children in connection order; a node has an
// attribute (mesh or not), a mesh, and a global transform in the default take; a mesh
// has control points, polygon vertices and layers whose normal, texture-coordinate and
// material elements hold direct arrays; materials are read through the Phong interface
// by property. Differences from the kit: only FBX 6 and 5 scenes are built (FBX 7
// files and files older than 5.0 are refused); animation takes are ignored; the
// classes carry only what the game calls. Each header states its own part of the
// contract.
#pragma once

#include "platform/fbx_kit/AffineMatrix.h"
#include "platform/fbx_kit/KFbxImporter.h"
#include "platform/fbx_kit/KFbxLayer.h"
#include "platform/fbx_kit/KFbxLayerElement.h"
#include "platform/fbx_kit/KFbxMesh.h"
#include "platform/fbx_kit/KFbxNode.h"
#include "platform/fbx_kit/KFbxNodeAttribute.h"
#include "platform/fbx_kit/KFbxProperty.h"
#include "platform/fbx_kit/KFbxScene.h"
#include "platform/fbx_kit/KFbxSdkManager.h"
#include "platform/fbx_kit/KFbxSurfacePhong.h"
#include "platform/fbx_kit/KFbxVector2.h"
#include "platform/fbx_kit/KFbxVector4.h"
