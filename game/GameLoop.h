// The game loop (the GLUT idle callback), the level load and the game's state changes.
//
// Each idle call advances the game by one step: in Playing it runs the level's rules,
// the fall and exit checks; in every other state it puts the ball to sleep. A level
// load is a two-call handshake: the first call after the request switches to Playing
// and shows "loading", the next loads the level. Once a second the frame time and
// frame rate are measured, and the game clock advances while the game is played.
// The measurement runs from the game's start, never from the machine's boot, and every
// span is the difference of two millisecond readings: true at any up-time.
#pragma once

// Starts the frame timing at this moment: the first tick comes a second later.
void startFrameTiming();
void idle();
void loadLevel();

// The composite actions of the state changes.
void requestStart();     // Play released on the start screen
void returnToStart();    // after a game over or the last level: level 1 anew, music on
void escapeToStart();    // Escape outside the start screen: level and clock kept

// Space: toggles Playing and Paused through |state - 1|.
void toggleGameState();
// S: request the next level.
void skipToNextLevel();
// Left button released outside the start screen.
void leftButtonReleased();

// Advances the game clock by one second.
void advanceClock();
