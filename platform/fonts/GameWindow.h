// The game window and its device context in the manner of FindWindowA / GetDC, on GLX.
//
// Contract: the game asks for its window only to build bitmap fonts on it, with the
// OpenGL context current. FindWindowA returns the drawable of the current GLX context,
// whatever class and title it is asked for (GLUT's game-mode window is titled
// "FREEGLUT", not "GLUT"), or null without a current context. GetDC returns the X
// display of the current GLX context as the device context, or null without one; it
// is not owned by the caller and needs no release.
#pragma once

#include "platform/windows/WinTypes.h"

HWND FindWindowA(const char* className, const char* windowName);
HDC GetDC(HWND window);
