// Head-up display text: anchors from position and height, and glyphs drawn from the
// game window's font at the raster position in a real GL.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "engine/BitmapFont.h"
#include "platform/fonts/GameWindow.h"
#include "tests/support/GlWindow.h"

namespace {

// The expected anchor is x - 90 and y + height / 2: height -60 at (640, 400) gives 550 and 400 -
// 30 = 370, and height -15 at y 30 gives 22.5. No font is built, so the anchor depends on the size
// and position fields alone.
TEST(BitmapFontAnchor, StartsNinetyPixelsLeftWithTheBaselineHalfAHeightUp) {
    const struct {
        float height;
        float x;
        float y;
        float anchorX;
        float anchorY;
    } cases[] = {
        {-60, 640, 400, 550, 370}, {-20, 1250, 800, 1160, 790}, {-15, 100, 30, 10, 22.5f},
        {-40, 1180, 60, 1090, 40}, {-60, 639, 399, 549, 369},   {0, 0, 0, -90, 0},
    };
    for (const auto& c : cases) {
        BitmapFont font;
        font.size = c.height;
        font.setPosition(c.x, c.y);
        // The expected values are the same for an empty, an ordinary and a null text: the anchor
        // must not depend on the text's width, nor read through the pointer.
        for (const char* text : {"", "PAUSE", static_cast<const char*>(nullptr)}) {
            EXPECT_EQ(font.anchor(0, text), c.anchorX) << c.x << ", " << c.y;
            EXPECT_EQ(font.anchor(1, text), c.anchorY) << c.x << ", " << c.y;
        }
    }
}

// Gives each test a projection in which one unit is one window pixel, so raster positions and
// pixels read back can be compared directly. glOrtho multiplies onto the matrix it finds, so the
// base set-up has to run first and leave the projection at identity.
class BitmapFontGl : public gltest::GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        glMatrixMode(GL_PROJECTION);
        glOrtho(0, gltest::windowWidth, 0, gltest::windowHeight, -1, 1);
        glMatrixMode(GL_MODELVIEW);
    }

    // The font is returned by value, so the caller ends up owning its display lists.
    static BitmapFont built(int height, int weight) {
        BitmapFont font;
        font.build(height, "Arial", GetDC(FindWindowA("GLUT", "GLUT")), weight);
        return font;
    }

    // The GL reports the raster position in window coordinates, not in the units of the modelview.
    static float rasterX() {
        float position[4] = {};
        glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
        return position[0];
    }

    // How far the text moves the raster position.
    static float advance(const BitmapFont& font, const char* text) {
        // Starting from a fixed position makes the result independent of earlier drawing, and also
        // means that a call discards the caller's raster position.
        glRasterPos2f(10, 100);
        const float start = rasterX();
        font.print(text);
        return rasterX() - start;
    }
};

TEST_F(BitmapFontGl, BuildingLeavesNoGlErrorAndNinetySixLists) {
    BitmapFont font = built(-60, 700);
    EXPECT_TRUE(gltest::takeGlErrors().empty()) << "the first frame must not report an error";
    ASSERT_NE(font.listBase, 0u);
    // The lists cover the characters 32 to 127 in order, so 'A', 65, is at listBase + 33.
    for (GLuint list = font.listBase; list < font.listBase + 96; ++list) {
        EXPECT_TRUE(glIsList(list)) << "list of character " << list - font.listBase + 32;
    }
    EXPECT_EQ(font.size, -60.0f);
}

TEST_F(BitmapFontGl, DrawsGlyphsInTheRasterColourAtTheRasterPosition) {
    const BitmapFont font = built(-40, 400);
    // The GL takes the current colour into the raster state when glRasterPos is called. Setting
    // the colour after it would leave the glyphs in the earlier colour.
    glColor3f(0, 1, 0);
    glRasterPos2f(20, 100);
    font.print("HH");
    const auto frame = gltest::readFrame();
    int green = 0;
    int other = 0;
    int lowestY = gltest::windowHeight;
    int leftmostX = gltest::windowWidth;
    for (int y = 0; y < gltest::windowHeight; ++y) {
        for (int x = 0; x < gltest::windowWidth; ++x) {
            const unsigned char* p = &frame[4 * (y * gltest::windowWidth + x)];
            if (p[0] == 0 && p[1] == 255 && p[2] == 0) {
                ++green;
                lowestY = std::min(lowestY, y);
                leftmostX = std::min(leftmostX, x);
            } else if (p[0] || p[1] || p[2]) {
                // Anything neither pure green nor black lands here, so smoothed glyph edges would
                // fail the test just as a wrong colour would.
                ++other;
            }
        }
    }
    EXPECT_GT(green, 100) << "two capital H of 40 pixels";
    EXPECT_EQ(other, 0);
    EXPECT_NEAR(lowestY, 100, 2) << "the H stands on the baseline";
    EXPECT_GE(leftmostX, 20);
    // Leaves up to 7 pixels for the blank space that a glyph may have on its left side.
    EXPECT_LT(leftmostX, 28);
}

TEST_F(BitmapFontGl, BlanksAdvanceTheRasterPosition) {
    const BitmapFont font = built(-15, 700);
    const float blank = advance(font, " ");
    EXPECT_GT(blank, 0.0f);
    // The texts differ only in two blanks, one after ">>" and one after "FPS", so their widths
    // must differ by twice a blank's advance.
    EXPECT_FLOAT_EQ(advance(font, ">> FPS ein"), advance(font, ">>FPSein") + 2 * blank);
    EXPECT_TRUE(gltest::takeGlErrors().empty());
}

TEST_F(BitmapFontGl, PrintfFormatsSetsTheMaterialAndDrawsLikePrint) {
    BitmapFont font = built(-20, 400);
    font.setColour(0, 0, 1);
    glRasterPos2f(10, 100);
    const float start = rasterX();
    font.printf(" %7.2f fps", 59.5);
    const float formatted = rasterX() - start;
    // %7.2f pads 59.50 to seven characters with two blanks, and the format has one of its own in
    // front, hence the three blanks here.
    EXPECT_FLOAT_EQ(formatted, advance(font, "   59.50 fps"));

    std::array<float, 4> ambient{};
    glGetMaterialfv(GL_FRONT, GL_AMBIENT, ambient.data());
    // The font's colour reaches the GL as the ambient material, with alpha 1 added, while the
    // current colour has to read white.
    EXPECT_EQ(ambient, (std::array<float, 4>{0, 0, 1, 1}));
    std::array<float, 4> colour{};
    glGetFloatv(GL_CURRENT_COLOR, colour.data());
    EXPECT_EQ(colour, (std::array<float, 4>{1, 1, 1, 1}));
}

TEST_F(BitmapFontGl, NullTextsDoNothing) {
    BitmapFont font = built(-20, 400);
    font.setColour(1, 0, 0);
    // Grey material and green current colour differ from the font's red and from the white
    // expected after printf, so a null text that still touched either state would show.
    const float grey[4] = {0.5f, 0.5f, 0.5f, 1};
    glMaterialfv(GL_FRONT, GL_AMBIENT, grey);
    glColor3f(0, 1, 0);
    glRasterPos2f(10, 100);
    font.printf(nullptr);
    font.print(nullptr);
    EXPECT_EQ(rasterX(), 10.0f);
    std::array<float, 4> ambient{};
    glGetMaterialfv(GL_FRONT, GL_AMBIENT, ambient.data());
    EXPECT_EQ(ambient[0], 0.5f) << "no material is set";
    std::array<float, 4> colour{};
    glGetFloatv(GL_CURRENT_COLOR, colour.data());
    EXPECT_EQ(colour[1], 1.0f) << "no colour is set";
}

TEST_F(BitmapFontGl, ReplacingAFontReleasesItsLists) {
    BitmapFont font = built(-20, 400);
    const GLuint first = font.listBase;
    font.build(-20, "Arial", GetDC(FindWindowA("GLUT", "GLUT")), 400);
    // This holds only if the new lists have other ids than the old ones. If the old ids were freed
    // first and handed out again, first would name a live list.
    EXPECT_FALSE(glIsList(first)) << "building again deletes the earlier lists";
    const GLuint second = font.listBase;
    font = built(-40, 400);
    EXPECT_FALSE(glIsList(second)) << "assigning a new font deletes the lists it replaces";
    const GLuint third = font.listBase;
    {
        const BitmapFont moved = std::move(font);
        EXPECT_EQ(moved.listBase, third);
        // The moved-from font must give up its base, or two destructors would delete the same
        // lists.
        EXPECT_EQ(font.listBase, 0u);
    }
    EXPECT_FALSE(glIsList(third)) << "the last owner deletes its lists";
}

}  // namespace
