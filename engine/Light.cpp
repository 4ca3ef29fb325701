/*
 * Collects the values of one light and sends them to the GL together; the setters make no GL call,
 * so a change shows only after the next apply().
 */
#include "engine/Light.h"

Light::Light(int lightId, int, int) : id(lightId) {}

void Light::setPosition(float x, float y, float z, bool positional) {
    // With w = 1 the light sits at (x, y, z); with w = 0 it shines from that direction and OpenGL
    // ignores attenuation.
    position = {x, y, z, positional ? 1.0f : 0.0f};
}

void Light::setDirection(float x, float y, float z) {
    spotDirection = {x, y, z};
}

void Light::setAmbient(float r, float g, float b, float a) {
    ambient = {r, g, b, a};
}

void Light::setDiffuse(float r, float g, float b, float a) {
    diffuse = {r, g, b, a};
}

void Light::setSpecular(float r, float g, float b, float a) {
    specular = {r, g, b, a};
}

void Light::apply() const {
    // The id is the enumerant itself, GL_LIGHT0 + n, not the bare n.
    const GLenum light = static_cast<GLenum>(id);
    glLightfv(light, GL_AMBIENT, ambient.data());
    glLightfv(light, GL_DIFFUSE, diffuse.data());
    glLightfv(light, GL_SPECULAR, specular.data());
    glLightfv(light, GL_SPOT_DIRECTION, spotDirection.data());
    glLightfv(light, GL_POSITION, position.data());
    glLightf(light, GL_SPOT_EXPONENT, spotExponent);
    glLightf(light, GL_SPOT_CUTOFF, spotCutoff);
    glLightf(light, GL_CONSTANT_ATTENUATION, constantAttenuation);
    glLightf(light, GL_LINEAR_ATTENUATION, linearAttenuation);
    glLightf(light, GL_QUADRATIC_ATTENUATION, quadraticAttenuation);
    glEnable(light);
}
