// Playing one level of the running game to its end: the pilot plans on the level's
// description and the artefacts the game holds, and steers by pointer motions until
// the game says the level is complete (or the game is over, or time runs out).
#pragma once

#include <string>

#include "tests/player/GameSession.h"

struct LevelReport {
    int level = 0;
    bool won = false;
    std::string failure;    // why the level was not won
    std::string gameClock;  // the head-up display's clock at the end
    double wallSeconds = 0;
    int livesLost = 0;
    int artefacts = 0;  // on the board at the start
    PickupCount pickups;
    int frames = 0;
    int motions = 0;
    double frameTime = 0;  // the game's last measured frame time
};

// Plays the level that the game has just been asked to load; gives up after
// `wallSeconds` of real time.
LevelReport playLevel(GameSession& session, double wallSeconds);
