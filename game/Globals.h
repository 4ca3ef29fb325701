// The game application's plain globals: the state of the loop, the timing, the clock
// and the screen size. Each starts at the value it has before main runs.
#pragma once

#include "game/GameState.h"

extern GameState gameState;
extern int currentLevel;
extern bool levelLoadPending;
extern bool firstFrameDrawn;
extern int livesLost;

extern int frameCounter;
extern float lastTickTime;
extern double elapsedSinceTick;
extern double frameTime;
extern double framesPerSecond;
extern int clockHours;
extern int clockMinutes;
extern int clockSeconds;
extern float notificationTime;

extern int windowWidth;
extern int windowHeight;
