/*
 * Loads a BMP file into a GL texture and switches its filters later. load() decodes the file,
 * creates the texture object and uploads pixels only if decoding worked, so a failed load still
 * leaves a name to bind. The other GL operations use that name, so load() must come before them.
 */
#include "engine/Texture.h"

#include <GL/glu.h>

#include <iostream>

#include "engine/BmpImage.h"
#include "platform/files/RegularFile.h"

namespace {

struct FilterPair {
    GLint minification;
    GLint magnification;
};

constexpr FilterPair plainFilters[] = {
    {GL_LINEAR, GL_LINEAR},
    {GL_NEAREST, GL_NEAREST},
};

// The mode is the index: 0 uses no mipmaps, 1 to 4 choose among them. Mipmaps serve minification
// only, so the magnification filter is plain in every row.
constexpr FilterPair mipmapFilters[] = {
    {GL_LINEAR, GL_LINEAR},
    {GL_NEAREST_MIPMAP_LINEAR, GL_NEAREST},
    {GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST},
    {GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR},
    {GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR},
};

template <std::size_t N>
const FilterPair* filtersFor(const FilterPair (&table)[N], int mode) {
    // N comes from the table itself, so the range follows its size: with five rows, mode 4 is the
    // last and mode 5 gives null.
    if (mode < 0 || mode >= static_cast<int>(N))
        return nullptr;
    return &table[mode];
}

}  // namespace

Texture::Texture(const char* filePath, int mag, int min, int s, int t)
    : magFilter(mag), minFilter(min), wrapS(s), wrapT(t) {
    // A null path leaves the member unset, which load() tests before opening anything.
    if (filePath)
        path = filePath;
}

Texture::~Texture() {
    // The id is 0 when load() never ran.
    if (id != 0 && context.isCurrent())
        glDeleteTextures(1, &id);
}

void Texture::load() {
    if (!path) {
        std::cerr << "Texturdatei nicht vorhanden: " << std::endl;
        createObject();
        return;
    }
    // What is not a regular file (a FIFO, a directory) counts as missing.
    const FileContents file = readRegularFile(path->c_str(), maxFileBytes);
    if (file.status == FileStatus::missing) {
        std::cerr << "Texturdateien konnten nicht geöffnet werden" << std::endl;
        createObject();
        return;
    }
    // A status that is neither missing nor ok yields no image, so it is reported as a faulty file
    // further down.
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.bytes.data());
    const std::optional<BmpImage> image =
        file.status == FileStatus::ok ? decodeBmp(bytes, file.bytes.size()) : std::nullopt;
    createObject();
    if (!image) {
        std::cerr << "Texturdatei fehlerhaft: " << *path << std::endl;
        return;
    }
    // Fills the mipmap levels that the mipmap filters read; the call after it sets level 0 again
    // from the same pixels.
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, image->width, image->height, GL_RGBA,
                      GL_UNSIGNED_BYTE, image->rgba.data());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width, image->height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image->rgba.data());
    std::cout << "Textur geladen: " << *path << std::endl;
}

// The GL object with its four parameters; a failed load ends here, without an image.
void Texture::createObject() {
    glGenTextures(1, &id);
    // Taken together with the name, so that the destructor can tell whether the name belongs to
    // the current context.
    context = GlContextTag::current();
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapT);
}

void Texture::bind() const {
    // Acts on the active texture unit, which the caller selects beforehand.
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, id);
}

void Texture::setFilter(int mode) const {
    // Filter parameters go to the bound texture, hence the bind; it stays bound afterwards, and an
    // unknown mode leaves the filters as they were.
    glBindTexture(GL_TEXTURE_2D, id);
    if (const FilterPair* filters = filtersFor(plainFilters, mode)) {
        applyFilters(filters->minification, filters->magnification);
    }
}

void Texture::setMipmapMode(int mode) const {
    glBindTexture(GL_TEXTURE_2D, id);
    // This and setFilter() write the same two parameters, so the later call wins.
    if (const FilterPair* filters = filtersFor(mipmapFilters, mode)) {
        applyFilters(filters->minification, filters->magnification);
    }
}

void Texture::applyFilters(GLint minification, GLint magnification) const {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnification);
}
