// Mouse-cursor control in the manner of SetCursorPos / ShowCursor, on GLUT.
//
// Contract: SetCursorPos warps the pointer to (x, y) in pixels of the game's screen
// (glutWarpPointer): the game's window covers the display from its top-left corner,
// and where it shows a screen of another size (ScreenWindow), to the window pixel that
// shows that screen pixel. ShowCursor(FALSE) hides the pointer over the window and
// ShowCursor(TRUE) shows the arrow again. Unlike Windows there is no display counter:
// the last call decides; the return value is 0 when hidden and 1 when shown. Both do
// nothing while no GLUT window is current.
#pragma once

#include "platform/windows/WinTypes.h"

BOOL SetCursorPos(int x, int y);
int ShowCursor(BOOL show);
