#include "platform/windows/Cursor.h"

#include <GL/freeglut.h>

namespace {
bool hasWindow() { return glutGetWindow() != 0; }
}  // namespace

BOOL SetCursorPos(int x, int y) {
    if (!hasWindow()) return FALSE;
    glutWarpPointer(x, y);
    return TRUE;
}

int ShowCursor(BOOL show) {
    if (hasWindow()) glutSetCursor(show ? GLUT_CURSOR_LEFT_ARROW : GLUT_CURSOR_NONE);
    return show ? 1 : 0;
}
