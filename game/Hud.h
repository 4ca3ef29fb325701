// The head-up display: the state banner, the game clock, the lives, the frame rate
// and the notification line, drawn in window pixels with the four global fonts.
// Bitmap text takes the lit colour of its raster position, so each font's colour is
// set as material before its raster position.
#pragma once

#include <string>

void drawHud();

// Pushes the 2D pixel projection: origin at the top-left corner, y downwards; leaves
// the modelview matrix current. The caller pops the projection matrix.
void beginOrtho();

// The game clock as printed: each number with a leading "0" below 10.
std::string formatClock(int hours, int minutes, int seconds);

// The line shown when a level is complete.
std::string levelCompleteText(int completedLevel);
