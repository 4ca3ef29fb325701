// The game's start-up: main's whole sequence from the device check to the GLUT loop.
#pragma once

// Runs the game; returns 0 after a fatal start-up failure has been shown.
int startGame(int argc, char** argv);
