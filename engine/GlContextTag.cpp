/*
 * Stores the glXGetCurrentContext() pointer in a tag and later compares it with a fresh query.
 */
#include "engine/GlContextTag.h"

#include <GL/glew.h>

#include <GL/glx.h>

GlContextTag GlContextTag::current() {
    GlContextTag tag;
    tag.context = glXGetCurrentContext();
    return tag;
}

bool GlContextTag::isCurrent() const {
    return context != nullptr && context == glXGetCurrentContext();
}
