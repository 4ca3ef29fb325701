// One OpenGL 2D texture loaded from a 24-bit BMP file (see BmpImage.h for what is read).
//
// The four GL values of the constructor are applied by load() only; setFilter() and
// setMipmapMode() change the GL object's filters without touching them. load() always
// leaves a GL texture name: with the image and its mipmap chain when the file is
// usable, without an image (an incomplete texture that can still be bound) when the
// file is missing or refused, which is reported on standard error. What is not a
// regular file counts as missing; a file above 256 MiB is refused as a bad texture file
// before anything is allocated for it. The texture owns
// its GL name and deletes it when destroyed, in the context that made it
// (GlContextTag); the level shares textures between its library and its models, so a
// texture goes when its last user goes.
#pragma once

#include <GL/glew.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/GlContextTag.h"

class Texture {
public:
    // 256 MiB: more than a 24-bit image of 8192 x 8192 pixels, twice the side of the
    // largest texture a card of the game's time took; a larger file is no texture of ours.
    static constexpr std::uint64_t maxFileBytes = 256u << 20;

    // path may be null: load() then reports a missing file name.
    Texture(const char* path, int magFilter, int minFilter, int wrapS, int wrapT);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void load();
    // Enables texturing and binds the texture on the active texture unit.
    void bind() const;
    // 0 bilinear, 1 nearest; any other mode only binds the texture.
    void setFilter(int mode) const;
    // 0 no mipmaps; 1 to 4 the four mipmap minification filters; any other mode only
    // binds the texture.
    void setMipmapMode(int mode) const;

    std::optional<std::string> path;
    GLuint id = 0;
    int magFilter;
    int minFilter;
    int wrapS;
    int wrapT;

private:
    void createObject();
    void applyFilters(GLint minification, GLint magnification) const;

    GlContextTag context;
};
