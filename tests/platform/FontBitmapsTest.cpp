// The X core font layer: the game window and its device context from the current GLX
// context, and glyph lists chosen by face, pixel height and weight.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/fonts/FontBitmaps.h"
#include "platform/fonts/GameWindow.h"
#include "tests/support/GlWindow.h"

// Last: Xlib defines macros (None, Bool) that clash with GoogleTest.
#include <GL/glx.h>

namespace {

// Each test gets 96 display lists of its own and a projection of one unit per pixel, so raster
// positions and measured advances are in window pixels.
class FontBitmapsGl : public gltest::GlTest {
protected:
    void SetUp() override {
        // The matrix calls and glGenLists need a current context, so the base set-up comes first;
        // TearDown goes the other way round and deletes the lists before the base class ends.
        GlTest::SetUp();
        glMatrixMode(GL_PROJECTION);
        glOrtho(0, gltest::windowWidth, 0, gltest::windowHeight, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        listBase = glGenLists(96);
    }
    void TearDown() override {
        glDeleteLists(listBase, 96);
        GlTest::TearDown();
    }

    bool build(const char* face, int height, int weight) {
        // 32 is the first character and 96 the number of characters, so the lists cover codes 32
        // to 127, one list for each.
        return buildFontBitmaps(GetDC(FindWindowA("GLUT", "GLUT")), face, height, weight, 32, 96,
                                listBase);
    }

    // Draws the text at (10, 100); its advance, and the height of the drawn pixels.
    struct Extent {
        float advance;
        int inkHeight;
        int inkPixels;
    };
    Extent draw(const std::string& text) {
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3f(1, 1, 1);
        // The colour is set before this call because glRasterPos latches the current colour for
        // the bitmaps that follow.
        glRasterPos2f(10, 100);
        // Each byte of the text is added to this base: 'H' is 72 and calls list listBase + 40.
        // Text with codes outside 32 to 127 would call lists the fixture does not own.
        glListBase(listBase - 32);
        glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.data());
        float position[4] = {};
        glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
        const auto frame = gltest::readFrame();
        // top and bottom start beyond opposite ends of the frame, so the first inked pixel
        // replaces both; a blank frame leaves top at -1.
        int top = -1;
        int ink = 0;
        int bottom = gltest::windowHeight;
        for (int y = 0; y < gltest::windowHeight; ++y) {
            for (int x = 0; x < gltest::windowWidth; ++x) {
                if (frame[4 * (y * gltest::windowWidth + x)] != 0) {
                    ++ink;
                    top = std::max(top, y);
                    bottom = std::min(bottom, y);
                }
            }
        }
        // Glyph bitmaps move the raster position as they draw, so its x less the starting 10 is
        // the advance. Both end rows count: ink from row 100 to row 113 is 14 high.
        return {position[0] - 10, top < 0 ? 0 : top - bottom + 1, ink};
    }

    GLuint listBase = 0;
};

TEST_F(FontBitmapsGl, TheGameWindowIsTheCurrentDrawableWhateverItIsCalled) {
    const HWND window = FindWindowA("GLUT", "GLUT");
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(window), glXGetCurrentDrawable());
    EXPECT_EQ(FindWindowA("FREEGLUT", "FREEGLUT"), window);
    EXPECT_EQ(GetDC(window), static_cast<HDC>(glXGetCurrentDisplay()));
    EXPECT_EQ(GetDC(nullptr), nullptr);
    EXPECT_FALSE(buildFontBitmaps(nullptr, "Arial", -20, 400, 32, 96, listBase));
}

TEST_F(FontBitmapsGl, ArialTakesAHelveticaMetricFaceAtThePixelHeight) {
    // A capital H of a Helvetica-metric face is about 0.72 of the character height.
    const struct {
        int height;
        int weight;
    } cases[] = {{-60, 700}, {-40, 400}, {-20, 400}, {-15, 700}};
    for (const auto& c : cases) {
        ASSERT_TRUE(build("Arial", c.height, c.weight)) << c.height;
        EXPECT_TRUE(gltest::takeGlErrors().empty()) << c.height;
        // Heights are negative, hence the sign; adding 0.5 rounds to nearest: -60 gives 43.2 and
        // so 43, -20 gives 14.4 and so 14.
        const int expected = static_cast<int>(-c.height * 0.72f + 0.5f);
        EXPECT_NEAR(draw("H").inkHeight, expected, 2) << c.height;
        const Extent space = draw(" ");
        EXPECT_GT(space.advance, 0.0f) << c.height << ": the space advances";
        EXPECT_EQ(space.inkHeight, 0) << c.height << ": and draws nothing";
        // Advances simply add up, with no kerning between letters and space.
        EXPECT_FLOAT_EQ(draw("H H").advance, 2 * draw("H").advance + space.advance);
    }
}

TEST_F(FontBitmapsGl, AWeightOf600OrMoreIsBold) {
    // 599 and 600 stand on either side of the limit; ink must be equal within each pair and differ
    // between the pairs.
    const int weights[] = {400, 599, 600, 700};
    int ink[4] = {};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(build("Arial", -40, weights[i]));
        ink[i] = draw("HIH").inkPixels;
    }
    EXPECT_EQ(ink[0], ink[1]);
    EXPECT_EQ(ink[2], ink[3]);
    EXPECT_GT(ink[2], ink[1] * 5 / 4) << "bold strokes are heavier";
}

TEST_F(FontBitmapsGl, AFaceTheServerLacksStillGivesGlyphs) {
    ASSERT_TRUE(build("No Such Face", -20, 400));
    EXPECT_GT(draw("H").inkHeight, 0);
    EXPECT_GT(draw(" ").advance, 0.0f);
    EXPECT_TRUE(gltest::takeGlErrors().empty());
}

// A level load builds the same fonts again into new lists and frees the old ones.
TEST_F(FontBitmapsGl, ABuildOfAFontBuiltBeforeDrawsTheSameAndOutlivesTheFirst) {
    ASSERT_TRUE(build("Arial", -20, 700));
    const Extent first = draw("Leben: 3");
    const GLuint firstLists = listBase;
    listBase = glGenLists(96);
    ASSERT_TRUE(build("Arial", -20, 700));
    // The first lists go before the second drawing, so the new lists may not depend on them.
    // listBase already names the new ones, which TearDown deletes.
    glDeleteLists(firstLists, 96);

    const Extent again = draw("Leben: 3");
    EXPECT_FLOAT_EQ(again.advance, first.advance);
    EXPECT_EQ(again.inkPixels, first.inkPixels);
    EXPECT_GT(again.inkPixels, 0);
    EXPECT_TRUE(gltest::takeGlErrors().empty());
}

}  // namespace
