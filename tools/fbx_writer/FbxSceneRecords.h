// The FBX 6.1 record tree of a list of root children.
//
// Every node becomes a "Model" record connected to "Model::Scene" in list order; a
// mesh holds its geometry inline with layer 0's normals and texture coordinates mapped
// per control point, and its material (one "Material" record, connected to the model)
// through an "AllSame" material element. Object names are made unique, because FBX 6
// connects objects by name: a repeated name, and the reserved "Scene", get a suffix
// "_2", "_3", ...; quotes and line breaks in names become "_".
#pragma once

#include <string>
#include <vector>

#include "tools/fbx_writer/FbxOutRecord.h"
#include "tools/fbx_writer/FbxWriter.h"

FbxOutRecord buildFbxSceneRecords(const std::vector<FbxNodeDesc>& nodes);

// The reason a mesh cannot be written as the reader needs it, or "" when it can.
std::string meshDefect(const FbxNodeDesc& node);
