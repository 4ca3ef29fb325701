// A material, read through the kit's Phong interface whatever the file's shading model.
//
// Contract: the game reads six properties as doubles. A property the file does not hold
// keeps the default of a fresh material: ambient 0.2 grey, diffuse 0.8 grey, emission
// black, transparency 0, and (unlike the kit's Phong defaults) specular black with
// shininess 0, so that a Lambert material, which has neither, shows no highlight.
#pragma once

#include <string>

#include "platform/fbx_kit/KFbxProperty.h"

class KFbxSurfacePhong {
  public:
    explicit KFbxSurfacePhong(std::string name);

    const char* GetName() const { return name.c_str(); }
    // The property of that file name, or nullptr for a name the game does not read.
    KFbxProperty* FindProperty(const std::string& propertyName);

    KFbxProperty AmbientColor{{0.2, 0.2, 0.2}};
    KFbxProperty DiffuseColor{{0.8, 0.8, 0.8}};
    KFbxProperty SpecularColor{{0.0, 0.0, 0.0}};
    KFbxProperty EmissiveColor{{0.0, 0.0, 0.0}};
    KFbxProperty TransparencyFactor{{0.0}};
    KFbxProperty ShininessExponent{{0.0}};

  private:
    std::string name;
};
