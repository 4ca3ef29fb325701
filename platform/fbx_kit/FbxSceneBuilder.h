// Builds a kit scene from an FBX document by the scene rules of FBX 6.
//
//  - The document must be of FBX version 5.0 to 6.x (FBXHeaderExtension's FBXVersion,
//    else the binary header's version, from 5000 to below 7000; none given counts as
//    within) and hold an "Objects" record, or have the FBX 5 layout, which is first
//    said again in FBX 6 records (FbxLayout5.h). 5.0 binary files say 3000 in their
//    binary header and 5000 in FBXVersion.
//  - Every "Model" record of Objects becomes a node named by its first text, such as
//    "Model::Cube"; its second text says what it is: "Mesh" (a mesh built from the
//    model's inline data, FbxMeshBuilder.h), "Camera", "Light" or "Null"; any other
//    kind gets no attribute. Of two models with one name the first counts; the name
//    "Model::Scene" belongs to the root (binary files store names as "Scene\0\1Model",
//    which the binary reader spells this way): such a model gives the root only its
//    transform (FBX 6 files hold none; the FBX 5.0 layout's root does).
//  - Every "Material" record of Objects becomes a material, its properties read from
//    its Properties60 by name.
//  - The "Connect" records of "Connections", in file order: an "OO" connection of a
//    model to "Model::Scene" or to another model makes it that node's next child (a
//    model keeps its first parent, and no connection makes a cycle); an "OO"
//    connection of a material to a model adds it to that model's materials. Other
//    connections are ignored. When there are models but none reaches the root, the
//    file's layout was not understood and the build fails; a file without models
//    gives an empty scene.
//  - A node's default transform comes from its Properties60: "Lcl Translation",
//    "Lcl Rotation", "Lcl Scaling", "RotationOffset", "RotationPivot",
//    "ScalingOffset", "ScalingPivot", "PreRotation", "PostRotation" and
//    "RotationOrder"; missing ones keep their neutral values. Animation takes are not
//    read: the default take is the properties' values.
#pragma once

#include <string>

#include "platform/fbx_kit/FbxDocument.h"
#include "platform/fbx_kit/KFbxScene.h"

// Fills the (empty) scene; false with a reason when the document is no FBX 6 scene.
bool buildFbxScene(const FbxDocument& document, KFbxScene& scene, std::string& error);
