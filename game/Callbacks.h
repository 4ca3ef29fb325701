// The GLUT callbacks of the game and the set-up steps that main calls, gathered from
// the modules that define them.
#pragma once

#include "game/Frame.h"
#include "game/GameLoop.h"

// Graphics set-up: GL state, camera, light, fonts, render switches, particles.
void initGraphics();

// Input.
void keyboard(unsigned char key, int x, int y);
void specialKeys(int key, int x, int y);
void mouse(int button, int state, int x, int y);
void passiveMotion(int x, int y);

// Sound: the sound system, the music (started) and the pick-up sound.
void initSound();
