// The board as the automated player plans on it: the floors, walls and pillars of a
// level's "map.info", flattened onto the untilted board. The file is read as the game
// reads it, each value cut to its first five characters.
//
// Limits: the floors are taken as one flat surface (every floor of the game's levels
// has the same top), the walls and pillars as upright footprints; the artefacts, the
// gate and the exit are not in here, as the player takes them from the running game.
#pragma once

#include <string>
#include <vector>

#include "tests/player/steering/Geometry.h"

struct BoardLayout {
    std::vector<Rect> floors;
    Footprints walls;  // the walls' boxes and the pillars' discs
};

BoardLayout readBoardLayout(const std::string& mapInfoPath);

// One value of a level description as the game reads it: its first five characters.
std::string readDescriptionValue(const std::string& file, const std::string& section,
                                 const char* key);

// The ball's radius and the footprints of the level's upright actors.
constexpr double kBallRadius = 0.23;
Footprint artefactFootprint(Point2 position);
Footprint exitFootprint(Point2 endPoint);
// The gate is a box in the level named "level1" and a standing capsule elsewhere.
Footprint gateFootprint(Point2 endPoint, const std::string& levelName);
