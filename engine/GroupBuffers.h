// The vertex buffers of one model group: positions, normals and texture coordinates,
// in that order.
//
// The group's slot owns them and deletes them when it is given new buffers or goes.
// A model's copies share the slot, so the buffers live while any copy can draw them;
// a copy that builds its own buffers replaces (and so deletes) those of an earlier
// copy, which then draws from the new ones. Deletion happens only in the GL context
// that made the buffers (GlContextTag).
#pragma once

#include <GL/glew.h>

#include <array>

#include "engine/GlContextTag.h"

class GroupBuffers {
public:
    GroupBuffers() = default;
    // Takes over three buffers made in the current GL context.
    explicit GroupBuffers(const std::array<GLuint, 3>& made);
    ~GroupBuffers();
    GroupBuffers(GroupBuffers&& other) noexcept;
    GroupBuffers& operator=(GroupBuffers&& other) noexcept;
    GroupBuffers(const GroupBuffers&) = delete;
    GroupBuffers& operator=(const GroupBuffers&) = delete;

    GLuint operator[](int k) const { return ids[k]; }
    // All three names; zeros before the group's first buffer draw.
    const std::array<GLuint, 3>& names() const { return ids; }

private:
    void release();

    std::array<GLuint, 3> ids{};
    GlContextTag context;
};
