#include "platform/screen/ScreenLimits.h"

#include <GL/glew.h>  // for GL_MAX_RENDERBUFFER_SIZE; nothing of GLEW is called

#include <algorithm>

namespace {

// A GL without framebuffer objects has no renderbuffer limit to tell (the query is an
// error there, taken off the queue here): its screen is the window itself.
int renderbufferLimit() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &size);
    const bool told = glGetError() == GL_NO_ERROR && size > 0;
    return told ? size : xWindowLimit.width;
}

}  // namespace

ScreenLimit glScreenLimit() {
    const int renderbuffer = renderbufferLimit();
    GLint viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    return {std::min({xWindowLimit.width, renderbuffer, int(viewport[0])}),
            std::min({xWindowLimit.height, renderbuffer, int(viewport[1])})};
}

bool screenFits(int width, int height, const ScreenLimit& limit) {
    return width >= 1 && height >= 1 && width <= limit.width && height <= limit.height;
}
