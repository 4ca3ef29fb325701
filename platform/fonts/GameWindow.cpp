/*
 * Carries the current drawable's id inside the window handle; GetDC only tests that handle for
 * null and never looks it up.
 */
#include "platform/fonts/GameWindow.h"

#include <GL/glx.h>

#include <cstdint>

HWND FindWindowA(const char*, const char*) {
    const GLXDrawable drawable = glXGetCurrentDrawable();
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(drawable));
}

HDC GetDC(HWND window) {
    if (!window)
        return nullptr;
    return glXGetCurrentDisplay();
}
