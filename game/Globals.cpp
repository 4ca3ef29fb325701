#include "game/Globals.h"

GameState gameState = Playing;
int currentLevel = 1;
bool levelLoadPending = false;
bool firstFrameDrawn = false;
int livesLost = 0;

int frameCounter = 50;
float lastTickTime = 0.0f;
double elapsedSinceTick = 0.0;
double frameTime = 0.0;
double framesPerSecond = 0.0;
int clockHours = 0;
int clockMinutes = 0;
int clockSeconds = 0;
float notificationTime = 0.0f;

int windowWidth = 0;
int windowHeight = 0;
