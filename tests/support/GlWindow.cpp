/*
 * Opens one GLUT window per test program and gives tests a known GL state to draw in. GlTest's
 * set-up makes sure the window exists, saves the state and clears the frame; its tear-down undoes
 * this in reverse. Tests read their result from the back buffer, so they must not swap buffers
 * before reading.
 */
#include "tests/support/GlWindow.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>

namespace gltest {

void openGlWindow() {
    static bool opened = false;
    if (opened)
        return;
    // Checked first because glutInit would end the program with its own message when there is no
    // display.
    if (!std::getenv("DISPLAY")) {
        std::fputs("GL tests need an X server: run them under an X server (scripts/with-xvfb)\n", stderr);
        std::exit(1);
    }
    int argc = 1;
    char name[] = "gltest";
    char* argv[] = {name, nullptr};
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL);
    glutInitWindowSize(windowWidth, windowHeight);
    // Not "GLUT": the start-up smoke test looks for the game window by that title.
    glutCreateWindow("ostavel test");
    glutDisplayFunc([] {});
    // Handles the pending window events once and returns, where glutMainLoop would keep control.
    glutMainLoopEvent();
    if (glewInit() != GLEW_OK) {
        std::fputs("GLEW could not be initialised in the test window\n", stderr);
        std::exit(1);
    }
    takeGlErrors();
    opened = true;
}

Rgba readPixel(int x, int y) {
    Rgba pixel{};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

std::vector<unsigned char> readFrame() {
    // Four bytes for each of 256 x 256 pixels, 262144 in all; pack alignment 1 keeps the rows free
    // of padding.
    std::vector<unsigned char> frame(4 * windowWidth * windowHeight);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, windowWidth, windowHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    return frame;
}

std::vector<GLenum> takeGlErrors() {
    std::vector<GLenum> errors;
    // Each call returns and clears one error, so the loop runs until none is left.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        errors.push_back(error);
    }
    return errors;
}

void GlTest::SetUp() {
    openGlWindow();
    takeGlErrors();
    // Saved before the matrix mode changes below, so that glPopAttrib also brings back the old
    // mode.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    for (GLenum mode : {GL_PROJECTION, GL_TEXTURE, GL_MODELVIEW}) {
        glMatrixMode(mode);
        glPushMatrix();
        glLoadIdentity();
    }
    glViewport(0, 0, windowWidth, windowHeight);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlTest::TearDown() {
    for (GLenum mode : {GL_PROJECTION, GL_TEXTURE, GL_MODELVIEW}) {
        glMatrixMode(mode);
        glPopMatrix();
    }
    glPopClientAttrib();
    glPopAttrib();
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    // The attribute stacks do not cover the current program, so it is reset by hand.
    glUseProgram(0);
    takeGlErrors();
}

}  // namespace gltest
