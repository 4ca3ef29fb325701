// Models made in memory for the drawing tests: a flat square facing up, one colour.
#pragma once

#include <array>

#include "engine/Model.h"

inline Model squareModel(std::array<float, 3> colour, float half, float height = 0) {
    Model model;
    model.allocate(1);
    const auto [r, g, b] = colour;
    model.setAmbient(0, r, g, b, 1);
    model.setDiffuse(0, r, g, b, 1);
    model.setSpecular(0, 0, 0, 0, 1, 10);
    model.setEmission(0, r, g, b, 1);
    model.vertexCounts[0] = 6;
    const float h = half;
    const float y = height;
    // Two triangles, counter-clockwise seen from above.
    model.positions[0] = {-h, y, -h, h, y, h, h, y, -h, -h, y, -h, -h, y, h, h, y, h};
    model.normals[0] = {0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0};
    model.texCoords[0] = {0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1};
    return model;
}
