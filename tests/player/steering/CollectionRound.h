// The order in which to collect a level's artefacts: the cheapest round from the
// ball's position over every artefact and on through the opened gate to the exit,
// by the costs of the navigation fields. Every round is tried (the game's levels
// have at most eight artefacts).
//
// While artefacts remain, the gate and the exit are obstacles; an artefact never is,
// since touching it collects it.
#pragma once

#include <vector>

#include "tests/player/steering/NavigationField.h"

struct ArtefactSpot {
    int id;  // the number of its actor
    Point2 at;
};

struct LevelGoals {
    std::vector<ArtefactSpot> artefacts;
    Footprint gate;
    Footprint exit;
};

// The artefacts' ids in the order to collect them; empty when no round reaches the
// exit.
std::vector<int> planCollectionRound(const NavigationGrid& grid, Point2 ball,
                                     const LevelGoals& goals);
