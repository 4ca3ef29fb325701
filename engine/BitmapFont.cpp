/*
 * Builds 96 OpenGL display lists from a font's glyph bitmaps and draws text by calling one list
 * per byte. build() has to come before print(), and both need a current GL context. printf()
 * formats into a local buffer and leaves the drawing to print(). A listBase of 0 means that no
 * lists are held, which the moves and the release rely on.
 */
#include "engine/BitmapFont.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/fonts/FontBitmaps.h"

namespace {
constexpr int firstCharacter = 32;
constexpr int characterCount = 96;
constexpr int formatBufferSize = 256;
constexpr float anchorLeftShift = 90.0f;
}  // namespace

BitmapFont::~BitmapFont() {
    releaseLists();
}

// The source is left with base 0, so its destructor does not delete the lists that now belong
// here.
BitmapFont::BitmapFont(BitmapFont&& other) noexcept
    : listBase(std::exchange(other.listBase, 0)),
      position(other.position),
      size(other.size),
      colour(other.colour) {}

BitmapFont& BitmapFont::operator=(BitmapFont&& other) noexcept {
    if (this != &other) {
        releaseLists();
        listBase = std::exchange(other.listBase, 0);
        position = other.position;
        size = other.size;
        colour = other.colour;
    }
    return *this;
}

void BitmapFont::releaseLists() {
    if (listBase != 0)
        glDeleteLists(listBase, characterCount);
    listBase = 0;
}

void BitmapFont::build(int height, const char* face, HDC dc, int weight) {
    releaseLists();
    listBase = glGenLists(characterCount);
    buildFontBitmaps(dc, face, height, weight, firstCharacter, characterCount, listBase);
    size = static_cast<float>(height);
}

void BitmapFont::setColour(float r, float g, float b) {
    colour = {r, g, b, 1.0f};
}

void BitmapFont::setPosition(float x, float y) {
    position = {x, y};
}

// With position (100, 50) and size -24, axis 0 gives 10 and any other axis gives 38.
float BitmapFont::anchor(int axis, const char*) const {
    if (axis == 0)
        return position[0] - anchorLeftShift;
    return static_cast<float>(position[1] + size * 0.5);
}

void BitmapFont::print(const char* text) const {
    if (!text)
        return;
    glPushAttrib(GL_LIST_BIT);
    // The text's bytes serve as list offsets: 'A' is 65 and calls listBase + 33. The surrounding
    // push and pop restore the caller's list base.
    glListBase(listBase - firstCharacter);
    glCallLists(static_cast<GLsizei>(std::strlen(text)), GL_UNSIGNED_BYTE, text);
    glPopAttrib();
}

void BitmapFont::printf(const char* format, ...) const {
    if (!format)
        return;
    glMaterialfv(GL_FRONT, GL_AMBIENT, colour.data());
    glColor3f(1.0f, 1.0f, 1.0f);
    char text[formatBufferSize];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    print(text);
}
