// The game's full-screen window where the display cannot switch to the game's screen
// size: the window then shows a screen of that size, so that the game sees the same
// pixels, sizes and pointer positions as on a display of that size.
//
// Contract: openScreenWindow(width, height) creates a window titled "GLUT" over the
// whole display and makes its GL context current. Where the display has that size
// already, or the GL cannot hold an offscreen screen of it (no framebuffer objects and
// blits, or a size beyond the renderbuffer limit), the window is the screen and every
// function below passes straight through to GLUT. Otherwise:
// - the game draws into an offscreen framebuffer of width x height (colour, depth and
//   stencil), bound from the start; screenFramebuffer() names it for a caller that has
//   bound another framebuffer and wants the screen back (0, the window, otherwise);
// - swapScreenBuffers() scales it onto the window as ScreenFit says (black bars),
//   swaps the window's buffers and binds the screen again; it changes no other state;
// - a reshape callback registered here hears width x height, whatever size the window
//   takes; mouse and passive-motion callbacks registered here get pointer positions
//   in the screen's pixels (windowToScreen);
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
