// Material presets for the generated models. A textured surface keeps a near-white
// diffuse colour so that its texture shows its own colours under the game's light.
#pragma once

#include <string>

#include "tools/datagen/Image.h"
#include "tools/fbx_writer/FbxWriter.h"

FbxMaterialDesc texturedMaterial(const std::string& name, double shininess = 12.0,
                                 double specular = 0.15);
FbxMaterialDesc colouredMaterial(const std::string& name, Colour3 diffuse, double shininess,
                                 double specular, Colour3 emissive = {}, double transparency = 0.0);
