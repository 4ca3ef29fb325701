// Stand-ins for the parts of the game application that are not built yet: they keep
// the start-up sequence whole, clear the screen, and let Escape end the game on the
// start screen. Each is replaced by the real callback as its part of the game lands.
#include <GL/freeglut.h>

#include "game/Callbacks.h"
#include "game/GameMode.h"
#include "game/Globals.h"

void display() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
    firstFrameDrawn = true;
}

void reshape(int width, int height) {
    windowWidth = width;
    windowHeight = height;
    glViewport(0, 0, width, height);
}

void initShadowMapping() {}

void initGraphics() { glClearColor(0, 0, 0, 0); }

void idle() {}

void keyboard(unsigned char key, int, int) {
    constexpr unsigned char escape = 27;
    if (key == escape && gameState == StartScreen) quitGame();
}

void specialKeys(int, int, int) {}
void mouse(int, int, int, int) {}
void passiveMotion(int, int) {}
