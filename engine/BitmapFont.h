// Screen text for the head-up display: one display list per printable character
// (32 to 127), drawn at the current raster position, with the text's colour, its
// screen position and the raster anchors derived from them.
//
// The caller sets the raster position (from anchor()) before printing; each glyph
// advances it by its width. The glyphs come from an X core font (platform/fonts).
// colour holds red, green, blue and an opaque alpha, ready for glMaterialfv. The font
// owns its 96 lists: building again or destroying the font deletes them. A font can
// be moved (the graphics set-up assigns freshly built fonts) but not copied.
// Characters outside 32 to 127 have no glyphs; printf() cuts texts at 255 characters.
#pragma once

#include <GL/glew.h>

#include <array>

#include "platform/windows/WinTypes.h"

class BitmapFont {
  public:
    BitmapFont() = default;
    ~BitmapFont();
    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;
    BitmapFont(BitmapFont&& other) noexcept;
    BitmapFont& operator=(BitmapFont&& other) noexcept;

    // height: negative asks for that character height in pixels.
    void build(int height, const char* face, HDC dc, int weight);
    void setColour(float r, float g, float b);
    void setPosition(float x, float y);
    // Axis 0: x 90 pixels left of the position; axis 1: y half the height above it
    // (the heights are negative). The text is not looked at.
    float anchor(int axis, const char* text) const;

    // Null text draws nothing.
    void print(const char* text) const;
    // Sets the material and colour (for the raster positions set after it), then prints
    // the formatted text. A null format does nothing at all.
    void printf(const char* format, ...) const __attribute__((format(printf, 2, 3)));

    GLuint listBase = 0;
    std::array<float, 2> position{};
    float size = 0.0f;
    std::array<float, 4> colour{0.0f, 0.0f, 0.0f, 1.0f};

  private:
    void releaseLists();
};
