// A model's data set-up: creating the per-group arrays, storing material colours and
// textures. Drawing lives in Model.cpp; these operations touch no GL state.
#include "engine/Model.h"

#include <utility>

namespace {

// Colours of a group that no material sets (a mesh without a qualifying material
// layer, or a root child that is no mesh): the fixed-function pipeline's own material
// defaults, so such a group is drawn opaque and without a highlight.
constexpr Colour kDefaultAmbient{0.2f, 0.2f, 0.2f, 1.0f};
constexpr Colour kDefaultDiffuse{0.8f, 0.8f, 0.8f, 1.0f};
constexpr Colour kDefaultSpecular{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Colour kDefaultEmission{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void Model::allocate(int n) {
    groupCount = n;
    specular.allocate(n);
    shininess.allocate(n);
    diffuse.allocate(n);
    emission.allocate(n);
    ambient.allocate(n);
    groupTextures.allocate(n);
    hasTexture.allocate(n);
    vertexCounts.allocate(n);
    positions.allocate(n);
    normals.allocate(n);
    bufferIds.allocate(n);
    texCoords.allocate(n);
    buffersBuilt = false;
    for (int i = 0; i < n; ++i) {
        ambient[i] = kDefaultAmbient;
        diffuse[i] = kDefaultDiffuse;
        specular[i] = kDefaultSpecular;
        emission[i] = kDefaultEmission;
    }
}

void Model::setTexture(int i, std::shared_ptr<Texture> t) {
    hasTexture[i] = true;
    groupTextures[i] = std::move(t);
}

void Model::setAmbient(int i, float r, float g, float b, float a) {
    ambient[i] = {r, g, b, a};
}

void Model::setSpecular(int i, float r, float g, float b, float a, float shininessValue) {
    shininess[i] = shininessValue;
    specular[i] = {r, g, b, a};
}

void Model::setDiffuse(int i, float r, float g, float b, float a) {
    diffuse[i] = {r, g, b, a};
}

void Model::setEmission(int i, float r, float g, float b, float a) {
    emission[i] = {r, g, b, a};
}
