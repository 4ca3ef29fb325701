// Text drawn with a TrueType font through FreeType, anti-aliased, onto an Image.
// Glyphs can be stretched unevenly (separate pixel width and height), so that text laid
// out for the game window keeps its shape on a texture of another aspect.
#pragma once

#include <memory>
#include <string>

#include "tools/datagen/Image.h"

class Font {
  public:
    // Throws std::runtime_error when the font file cannot be loaded.
    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Size of the glyphs in texture pixels: em width and em height.
    void setSize(double width, double height);
    // Advance width of UTF-8 text in texture pixels at the current size.
    double measure(const std::string& text) const;
    // Draws UTF-8 text with its baseline starting at (x, baseline), in texture pixels.
    void draw(Image& image, const std::string& text, double x, double baseline,
              Colour3 colour) const;

  private:
    struct Library;
    std::unique_ptr<Library> library_;
};
