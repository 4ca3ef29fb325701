// A level's layout as the game reads it from its "map.info": floors, walls and
// cylinders (static physics shapes), artefact points, the end point and the room's half
// extents. Values are read through the game's INI reader with its five-character limit,
// so the board that is built from this layout is the board the game simulates.
//
// The layout's vertical convention: the physical floor tops lie 1.5 above the board
// frame's origin plane, and everything is drawn 1.5 lower, as the game draws the ball;
// so the drawn board surface is the plane y = 0 of the board frame.
#pragma once

#include <string>
#include <vector>

#include "tools/datagen/Geometry.h"

struct LayoutBox {
    Vec3 centre, half;
};

struct LayoutCylinder {
    Vec3 centre;
    double radius = 0, height = 0;  // capsule: height between the two cap centres
};

struct LevelLayout {
    std::vector<LayoutBox> floors, walls;
    std::vector<LayoutCylinder> cylinders;
    std::vector<Vec3> artefacts;
    Vec3 endPoint, room;
};

// How far the drawn board lies below the physical one (the game's ball offset).
constexpr double kDrawnBelowPhysical = 1.5;

// Reads the layout from a "map.info" file the way the game does (missing keys are 0).
LevelLayout readLevelLayout(const std::string& mapInfo);
