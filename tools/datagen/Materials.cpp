/*
 * Fills FBX material descriptions from a few parameters. Textured surfaces share fixed ambient and
 * diffuse greys, while coloured ones derive both from the given colour; fields not set here keep
 * the defaults of FbxMaterialDesc.
 */
#include "tools/datagen/Materials.h"

FbxMaterialDesc texturedMaterial(const std::string& name, double shininess, double specular) {
    FbxMaterialDesc m;
    m.name = name;
    m.ambient = {0.85, 0.85, 0.85};
    m.diffuse = {0.95, 0.95, 0.95};
    m.specular = {specular, specular, specular};
    m.emissive = {0, 0, 0};
    m.shininess = shininess;
    return m;
}

FbxMaterialDesc colouredMaterial(const std::string& name, Colour3 diffuse, double shininess,
                                 double specular, Colour3 emissive, double transparency) {
    FbxMaterialDesc m;
    m.name = name;
    // Ambient follows diffuse at 80 percent, so a diffuse red of 0.5 gives 0.4 and the hue stays
    // the same in shadow.
    m.ambient = {diffuse.r * 0.8, diffuse.g * 0.8, diffuse.b * 0.8};
    m.diffuse = {diffuse.r, diffuse.g, diffuse.b};
    m.specular = {specular, specular, specular};
    m.emissive = {emissive.r, emissive.g, emissive.b};
    m.shininess = shininess;
    m.transparencyFactor = transparency;
    return m;
}
