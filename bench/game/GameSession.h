// The game set up as its start-up leaves it, in its working directory, and driven the
// way GLUT's loop and a player drive it.
#pragma once

#include <functional>

// The start-up of the game's main, in the run directory, sound into SDL's silent device.
void setUpGameForBench(char* program);

// One turn of GLUT's main loop: pending window events, the display callback when a
// redraw is pending, then the idle callback.
void loopOnce();

// Called after each frame that the display callback has drawn (null for none).
void setFrameObserver(std::function<void()> observer);

// The Play button's release on the start screen, then the loop until level 1 is
// loaded; returns the seconds of the idle call that ran the load.
double clickPlay();

// The S key's request aimed at level `number` (the key raises the level number by
// one), then the loop until the level is loaded; returns the load's seconds as above.
double skipToLevel(int number);

// The pointer moved off the screen centre by a player who rolls the ball round a
// small circle about the board's middle; `phase` in turns of the circle.
void steer(double phase);

double secondsNow();
long residentKilobytes();
