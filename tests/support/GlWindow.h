// A real OpenGL context for tests: one GLUT window on the test X server (Mesa),
// opened at the first use in a test program and kept until it ends, with GLEW
// initialised. The window is double-buffered with depth and stencil like the game's;
// tests draw into the back buffer and read it back.
//
// GlTest is the fixture for tests that draw: it opens the window, saves every GL
// attribute and both matrices before the test and restores them after it, so tests
// of one program do not see each other's state. It starts each test with a cleared
// black frame, identity matrices and no pending GL error.
#pragma once

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace gltest {

constexpr int windowWidth = 256;
constexpr int windowHeight = 256;

using Rgba = std::array<unsigned char, 4>;

// Opens the window and makes its context current; later calls do nothing.
void openGlWindow();

// One pixel of the back buffer, window coordinates from the bottom-left corner.
Rgba readPixel(int x, int y);

// The whole back buffer, RGBA rows from the bottom up.
std::vector<unsigned char> readFrame();

// The pending GL errors, oldest first; the error state is clear afterwards.
std::vector<GLenum> takeGlErrors();

class GlTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace gltest
