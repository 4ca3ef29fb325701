/*
 * Turns UTF-8 text into glyphs through one FreeType face and either adds up their widths or blends
 * them onto an Image. The constructor opens library and face together, and setSize must come
 * before measuring or drawing, as both work at the face's current size. measure and draw decode
 * the text alike and step by the same glyph advances, without kerning, so a measured width can be
 * used to place the drawn text.
 */
#include "tools/datagen/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>
#include <vector>

struct Font::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

namespace {

std::vector<char32_t> decodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the number of continuation bytes, and each of those adds six bits.
        // For 0xC3 0xA4, extra is 1, the mask 0x1f leaves 3, and 3 * 64 + 0x24 = 228, which is
        // U+00E4. Text that ends inside a sequence stops the inner loop early.
        const int extra = c < 0x80 ? 0 : c < 0xe0 ? 1 : c < 0xf0 ? 2 : 3;
        char32_t code = extra == 0 ? c : c & (0x3f >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        }
        out.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace

Font::Font(const std::string& path) : library_(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&library_->library) != 0 ||
        FT_New_Face(library_->library, path.c_str(), 0, &library_->face) != 0) {
        throw std::runtime_error("cannot load font " + path);
    }
}

Font::~Font() {
    // The face must go first: FT_Done_FreeType also destroys the faces of its library.
    if (library_->face)
        FT_Done_Face(library_->face);
    if (library_->library)
        FT_Done_FreeType(library_->library);
}

void Font::setSize(double width, double height) {
    // FreeType takes sizes in 1/64 point, and at 72 dpi one point is one pixel, so a width of 10.5
    // becomes 672.
    FT_Set_Char_Size(library_->face, static_cast<FT_F26Dot6>(std::lround(width * 64)),
                     static_cast<FT_F26Dot6>(std::lround(height * 64)), 72, 72);
}

double Font::measure(const std::string& text) const {
    double advance = 0;
    for (char32_t code : decodeUtf8(text)) {
        if (FT_Load_Char(library_->face, code, FT_LOAD_DEFAULT) == 0) {
            advance += library_->face->glyph->advance.x / 64.0;
        }
    }
    return advance;
}

void Font::draw(Image& image, const std::string& text, double x, double baseline,
                Colour3 colour) const {
    // The pen keeps its fraction and is rounded afresh for each glyph, so rounding errors do not
    // add up along the line.
    double pen = x;
    for (char32_t code : decodeUtf8(text)) {
        if (FT_Load_Char(library_->face, code, FT_LOAD_RENDER) != 0)
            continue;
        const FT_GlyphSlot glyph = library_->face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        const int left = static_cast<int>(std::lround(pen)) + glyph->bitmap_left;
        // bitmap_top counts upwards from the baseline while image rows count downwards: baseline
        // 100 and bitmap_top 12 start the glyph at row 88.
        const int top = static_cast<int>(std::lround(baseline)) - glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const unsigned char coverage = bitmap.buffer[row * bitmap.pitch + col];
                image.blend(left + static_cast<int>(col), top + static_cast<int>(row), colour,
                            coverage / 255.0);
            }
        }
        pen += glyph->advance.x / 64.0;
    }
}
