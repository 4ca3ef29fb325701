/*
 * Passes pointer moves and visibility changes on to GLUT, each only after checking that a current
 * window exists to receive them.
 */
#include "platform/windows/Cursor.h"

#include <GL/freeglut.h>

#include "platform/screen/ScreenWindow.h"

namespace {
bool hasWindow() { return glutGetWindow() != 0; }
}  // namespace

BOOL SetCursorPos(int x, int y) {
    if (!hasWindow()) return FALSE;
    const PixelPoint inWindow = screenToWindowPixel(x, y);
    glutWarpPointer(inWindow.x, inWindow.y);
    return TRUE;
}

int ShowCursor(BOOL show) {
    if (hasWindow()) glutSetCursor(show ? GLUT_CURSOR_LEFT_ARROW : GLUT_CURSOR_NONE);
    // The result echoes the request, even when no window took it.
    return show ? 1 : 0;
}
