#include "platform/screen/ScreenLimits.h"

#include <GL/glew.h>  // for GL_MAX_RENDERBUFFER_SIZE; nothing of GLEW is called

#include <algorithm>

ScreenLimit glScreenLimit() {
    GLint renderbuffer = 0;
    GLint viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    return {std::min({xWindowLimit.width, int(renderbuffer), int(viewport[0])}),
            std::min({xWindowLimit.height, int(renderbuffer), int(viewport[1])})};
}

bool screenFits(int width, int height, const ScreenLimit& limit) {
    return width >= 1 && height >= 1 && width <= limit.width && height <= limit.height;
}
