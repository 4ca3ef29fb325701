// The game's level descriptions as the build lays them out, and what the game makes
// of their artefacts, gate and exit, for tests that plan on them without the game.
#pragma once

#include <string>

#include "tests/player/steering/CollectionRound.h"

inline std::string mapInfoOf(const std::string& levelName) {
    return std::string(OSTAVEL_RUN_DIR) + "/models/" + levelName + "/map.info";
}

// The artefacts (numbered from 0 in file order), the gate and the exit of a level.
LevelGoals goalsOf(const std::string& levelName);
