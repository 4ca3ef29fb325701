// One fixed-function OpenGL light: colours, position, spot and attenuation.
//
// The light owns its values; copies are independent. apply() hands everything to the
// GL under the modelview matrix that is current at the call and switches the light
// on; the light sets no matrix itself. Cut-off, exponent and attenuation keep their
// construction values.
#pragma once

#include <GL/glew.h>

#include <array>

class Light {
  public:
    // An empty light (no light enumerant), to be replaced before it is applied.
    Light() = default;
    // The two integers are accepted and not used.
    Light(int id, int, int);

    void setPosition(float x, float y, float z, bool positional);
    void setDirection(float x, float y, float z);
    void setAmbient(float r, float g, float b, float a);
    void setDiffuse(float r, float g, float b, float a);
    void setSpecular(float r, float g, float b, float a);

    void apply() const;

    int id = 0;
    float spotCutoff = 180.0f;
    float spotExponent = 0.0f;
    float constantAttenuation = 1.0f;
    float linearAttenuation = 0.0f;
    float quadraticAttenuation = 0.0f;
    std::array<float, 4> ambient{0.1f, 0.1f, 0.1f, 0.1f};
    std::array<float, 4> specular{1.0f, 1.0f, 1.0f, 1.0f};
    std::array<float, 4> diffuse{1.0f, 1.0f, 1.0f, 1.0f};
    std::array<float, 4> position{0.0f, 0.0f, 1.0f, 0.0f};
    std::array<float, 3> spotDirection{0.0f, 0.0f, -1.0f};
};
