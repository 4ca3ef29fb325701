#include "platform/fonts/FontBitmaps.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <strings.h>

#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int boldWeight = 600;
constexpr int defaultPixelHeight = 12;
constexpr int spaceCharacter = ' ';

struct Family {
    std::string name;        // foundry and family, as in an XLFD name
    std::string normalName;  // what the family calls its normal weight
};

std::vector<Family> familiesFor(const char* face) {
    if (face && strcasecmp(face, "Arial") == 0) {
        return {{"urw-nimbus sans l", "regular"}, {"adobe-helvetica", "medium"}};
    }
    if (face && *face) {
        const std::string family = std::string("*-") + face;
        return {{family, "medium"}, {family, "regular"}};
    }
    return {};
}

std::string fontName(const Family& family, bool bold, int pixels) {
    return "-" + family.name + "-" + (bold ? "bold" : family.normalName) + "-r-normal--" +
           std::to_string(pixels) + "-*-*-*-*-*-iso8859-1";
}

XFontStruct* loadFont(Display* display, const char* face, int height, int weight) {
    const int pixels = height == 0 ? defaultPixelHeight : std::abs(height);
    for (const Family& family : familiesFor(face)) {
        const std::string name = fontName(family, weight >= boldWeight, pixels);
        if (XFontStruct* font = XLoadQueryFont(display, name.c_str()))
            return font;
    }
    return XLoadQueryFont(display, "fixed");
}

int advanceOf(const XFontStruct* font, int character) {
    const bool inRange = font->min_byte1 == 0 && font->max_byte1 == 0 &&
                         static_cast<unsigned>(character) >= font->min_char_or_byte2 &&
                         static_cast<unsigned>(character) <= font->max_char_or_byte2;
    if (!font->per_char || !inRange)
        return font->max_bounds.width;
    return font->per_char[character - font->min_char_or_byte2].width;
}

// Mesa refuses to compile a bitmap of no pixels into a list (which is how the space
// gets lost), so the space is one blank pixel that draws nothing.
void rebuildSpace(const XFontStruct* font, GLuint list) {
    static const GLubyte blankRow[4] = {0, 0, 0, 0};
    glNewList(list, GL_COMPILE);
    glBitmap(1, 1, 0.0f, 0.0f, static_cast<GLfloat>(advanceOf(font, spaceCharacter)), 0.0f,
             blankRow);
    glEndList();
}

// A GL keeps one flag per kind of error at most; the bound guards against a GL that
// answers an error for ever (no current context).
void clearGlErrors() {
    constexpr int errorKinds = 8;
    for (int i = 0; i < errorKinds && glGetError() != GL_NO_ERROR; ++i) {
    }
}

// One font's glyphs for a range of characters, in one GL context.
using GlyphSetKey = std::tuple<GLXContext, std::string, int, int, int, int>;

// The first list of the glyphs of characters first .. first + count - 1, rasterised at
// the first request; 0 when no font can be loaded.
GLuint glyphSet(Display* display, const char* face, int height, int weight, int first, int count) {
    static std::map<GlyphSetKey, GLuint> glyphSets;
    const GlyphSetKey key{glXGetCurrentContext(), face ? face : "", height, weight, first, count};
    if (const auto known = glyphSets.find(key); known != glyphSets.end())
        return known->second;

    XFontStruct* font = loadFont(display, face, height, weight);
    if (!font)
        return 0;
    const GLuint lists = glGenLists(count);
    if (lists == 0) {
        XFreeFont(display, font);
        return 0;
    }
    glXUseXFont(font->fid, first, count, static_cast<int>(lists));
    clearGlErrors();
    if (first <= spaceCharacter && spaceCharacter < first + count) {
        rebuildSpace(font, lists + static_cast<GLuint>(spaceCharacter - first));
    }
    XFreeFont(display, font);
    glyphSets.emplace(key, lists);
    return lists;
}

}  // namespace

bool buildFontBitmaps(HDC dc, const char* face, int height, int weight, int first, int count,
                      GLuint listBase) {
    Display* display = static_cast<Display*>(dc);
    if (!display)
        return false;
    const GLuint glyphs = glyphSet(display, face, height, weight, first, count);
    if (glyphs == 0)
        return false;
    for (GLuint i = 0; i < static_cast<GLuint>(count); ++i) {
        glNewList(listBase + i, GL_COMPILE);
        glCallList(glyphs + i);
        glEndList();
    }
    return true;
}
