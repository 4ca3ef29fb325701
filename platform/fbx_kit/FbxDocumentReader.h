// Reads a whole FBX file's bytes into a record tree, binary or ASCII by its magic.
#pragma once

#include <string>
#include <string_view>

#include "platform/fbx_kit/FbxDocument.h"

// False with a reason when the bytes hold no readable FBX document.
bool readFbxDocument(std::string_view bytes, FbxDocument& document, std::string& error);
