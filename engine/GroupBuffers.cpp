/*
 * Passes three buffer names from owner to owner, zeroing the source of each move so that two slots
 * never delete the same names.
 */
#include "engine/GroupBuffers.h"

#include <utility>

GroupBuffers::GroupBuffers(const std::array<GLuint, 3>& made)
    : ids(made), context(GlContextTag::current()) {}

GroupBuffers::~GroupBuffers() {
    release();
}

GroupBuffers::GroupBuffers(GroupBuffers&& other) noexcept
    : ids(std::exchange(other.ids, {})), context(other.context) {}

GroupBuffers& GroupBuffers::operator=(GroupBuffers&& other) noexcept {
    if (this != &other) {
        release();
        ids = std::exchange(other.ids, {});
        context = other.context;
    }
    return *this;
}

void GroupBuffers::release() {
    // Zeros mark a default or moved-from slot, which has nothing to delete.
    if (ids[0] != 0 && context.isCurrent())
        glDeleteBuffersARB(static_cast<GLsizei>(ids.size()), ids.data());
    ids = {};
}
