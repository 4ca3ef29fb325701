// The game's full-screen window where the display cannot switch to the game's screen
// size: the window then shows a screen of that size, so that the game sees the same
// pixels, sizes and pointer positions as on a display of that size, whatever size the
// window takes and however often another client resizes it.
//
// Contract: openScreenWindow(width, height) creates a window titled "GLUT" of the
// display's size, full-screen, and makes its GL context current; nothing of the
// screen's size is allocated unless it fits the GL (ScreenLimits.h). Where it does not
// fit (a side of 0 or less included), or the GL has no framebuffer objects and blits,
// the window is the screen and every function below passes straight through to GLUT.
// Otherwise the window shows the screen, and at every window size:
// - while the window's size differs from the screen's, the game draws into an
//   offscreen framebuffer of width x height (colour, depth and stencil), made the first
//   time and kept; while it equals the screen's, into the window itself. The one in
//   use is bound at every change of size; screenFramebuffer() names it (0, the window)
//   for a caller that has bound another framebuffer and wants the screen back;
// - swapScreenBuffers() scales the offscreen screen onto the window as ScreenFit says
//   (black bars), swaps the window's buffers and binds the screen again; it changes no
//   other state;
// - a reshape callback registered here hears width x height, whatever size the window
//   takes; mouse and passive-motion callbacks registered here get pointer positions
//   in the screen's pixels (windowToScreen) by the window's current size;
// - screenToWindowPixel gives the window pixel that shows a screen pixel, for warping
//   the pointer.
// Call the registration functions after openScreenWindow, with the window current.
#pragma once

#include "platform/screen/ScreenFit.h"

void openScreenWindow(int width, int height);

unsigned int screenFramebuffer();
void swapScreenBuffers();

void screenReshapeFunc(void (*callback)(int width, int height));
void screenMouseFunc(void (*callback)(int button, int state, int x, int y));
void screenPassiveMotionFunc(void (*callback)(int x, int y));

PixelPoint screenToWindowPixel(int x, int y);
