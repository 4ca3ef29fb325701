// One imported FBX model, split into material groups.
//
// Each group holds a triangle list (three vertices per triangle, positions, normals and
// texture coordinates as separate tightly packed float arrays), its material colours,
// an optional texture and its three vertex buffers. Copies share every per-group
// array (GroupArray); groupCount, buffersBuilt, blendAllowed and transform are copied
// by value. The vertex buffers belong to the shared slot and are deleted with it
// (GroupBuffers). A group's texture is shared with the level's texture library, so a texture
// lives while a library entry or a model group still uses it. draw() sends one of three
// drawing paths under the render settings.
#pragma once

#include <GL/glew.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/GroupArray.h"
#include "engine/GroupBuffers.h"
#include "engine/RenderSettings.h"
#include "platform/fbx_kit/AffineMatrix.h"

class Texture;

using Colour = std::array<float, 4>;

class Model {
public:
    Model() = default;

    void allocate(int n);
    void setTexture(int i, std::shared_ptr<Texture> t);
    void setAmbient(int i, float r, float g, float b, float a);
    void setSpecular(int i, float r, float g, float b, float a, float shininess);
    void setDiffuse(int i, float r, float g, float b, float a);
    void setEmission(int i, float r, float g, float b, float a);

    void draw(const RenderSettings* s);
    void drawArrays(int i);
    void drawImmediate(int i);
    void drawVbo(int i);

    GroupArray<Colour> specular;
    GroupArray<float> shininess;
    GroupArray<Colour> diffuse;
    GroupArray<Colour> emission;
    GroupArray<Colour> ambient;
    GroupArray<std::shared_ptr<Texture>> groupTextures;
    GroupArray<bool> hasTexture;
    AffineMatrix transform;
    int groupCount = 0;
    GroupArray<int> vertexCounts;
    GroupArray<std::vector<float>> positions;
    GroupArray<std::vector<float>> normals;
    bool buffersBuilt = false;
    GroupArray<GroupBuffers> bufferIds;
    bool blendAllowed = false;
    GroupArray<std::vector<float>> texCoords;
};
