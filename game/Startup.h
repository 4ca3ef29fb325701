// The game's start-up: main's whole sequence from the device check to the GLUT loop.
#pragma once

// Every start-up step before the GLUT loop: device check, game mode, graphics, GLEW
// and its extensions, shadow mapping, callbacks, the first level object, the start
// screen, the GLSL programs and the sound. Throws Exception on a fatal failure.
void setUpGame(int argc, char** argv);

// Runs the game; returns 0 after a fatal start-up failure has been shown.
int startGame(int argc, char** argv);
