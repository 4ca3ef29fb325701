// What the head-up display prints in each game state, read from the real drawing: the
// four fonts get glyph lists that mark their font and character in GL feedback and
// advance the raster position, so feedback gives every text, its font and where it
// starts on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "game/Hud.h"
#include "platform/windows/Clock.h"

namespace {

using namespace game_test;

enum FontMark { Pause = 1, Fps, Notification, Time };
constexpr float glyphAdvance = 10;

// A text as the display printed it: its font, its characters, and its first raster
// position in pixels from the top-left corner.
struct Printed {
    int font;
    std::string text;
    float x, y;
    bool operator==(const Printed& o) const {  // feedback positions carry rounding
        return font == o.font && text == o.text && std::fabs(x - o.x) < 0.01f &&
               std::fabs(y - o.y) < 0.01f;
    }
};

std::ostream& operator<<(std::ostream& out, const Printed& p) {
    return out << "{font " << p.font << " \"" << p.text << "\" at " << p.x << ", " << p.y << "}";
}

// Glyph lists that mark font and character, then advance like a glyph.
class MarkingFonts {
public:
    MarkingFonts() {
        BitmapFont* fonts[] = {&pauseFont, &fpsFont, &notificationFont, &timeFont};
        for (int f = 0; f < 4; ++f) {
            saved[f] = fonts[f]->listBase;
            const GLuint base = glGenLists(96);
            const GLubyte blank = 0;  // Mesa's lists report no empty bitmap in feedback
            for (int c = 32; c < 128; ++c) {
                glNewList(base + c - 32, GL_COMPILE);
                glPassThrough(static_cast<GLfloat>((f + 1) * 256 + c));
                glBitmap(1, 1, 0, 0, glyphAdvance, 0, &blank);
                glEndList();
            }
            fonts[f]->listBase = base;
        }
    }
    ~MarkingFonts() {
        BitmapFont* fonts[] = {&pauseFont, &fpsFont, &notificationFont, &timeFont};
        for (int f = 0; f < 4; ++f) {
            glDeleteLists(fonts[f]->listBase, 96);
            fonts[f]->listBase = saved[f];
        }
    }

private:
    GLuint saved[4] = {};
};

// One drawHud call, as feedback saw it.
std::vector<Printed> printedByHud() {
    const MarkingFonts marking;
    std::vector<GLfloat> buffer(1 << 14);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    drawHud();
    const GLint used = glRenderMode(GL_RENDER);

    std::vector<Printed> printed;
    int mark = 0;
    float nextX = 0, nextY = 0;
    for (GLint at = 0; at < used;) {
        const auto token = static_cast<GLint>(buffer[at++]);
        if (token == GL_PASS_THROUGH_TOKEN) {
            mark = static_cast<int>(buffer[at++]);
        } else if (token == GL_BITMAP_TOKEN) {
            const float x = buffer[at], y = static_cast<float>(windowHeight) - buffer[at + 1];
            at += 3;
            const int font = mark / 256;
            const bool continues = !printed.empty() && printed.back().font == font &&
                                   std::fabs(x - nextX) < 0.01f && std::fabs(y - nextY) < 0.01f;
            if (!continues)
                printed.push_back({font, "", x, y});
            printed.back().text += static_cast<char>(mark % 256);
            nextX = x + glyphAdvance, nextY = y;
        } else {
            ADD_FAILURE() << "unexpected feedback token " << token;
            break;
        }
    }
    return printed;
}

// The one place that knows how the notification's age is kept: the line was set
// `seconds` ago.
void setNotificationAge(double seconds) {
    notificationTime = timeGetTime() - static_cast<DWORD>(seconds * 1000);
}

class HudStates : public ::testing::Test {
protected:
    void SetUp() override {
        resetToStartScreen();
        clockHours = 0, clockMinutes = 5, clockSeconds = 7;
        livesLost = 1;
        framesPerSecond = 59.5;
        notificationText = ">> FPS ein";
        glViewport(0, 0, windowWidth, windowHeight);
        glUseProgram(0);  // as between frames
    }
    void TearDown() override {
        resetToStartScreen();
        clockHours = clockMinutes = clockSeconds = 0;
        livesLost = 0;
        notificationText.clear();
    }

    // The places the texts start, from the fonts as the graphics set-up builds them.
    Printed banner(const char* text) const { return {Pause, text, w / 2.0f - 90, h / 2.0f - 30}; }
    Printed clock() const { return {Time, "00:05:07", w - 190.0f, 40}; }
    Printed lives() const { return {Fps, "Leben: 2", w - 190.0f, 70}; }
    Printed frameRate() const { return {Fps, "   59.50 fps", w - 120.0f, h - 10.0f}; }
    Printed notification(const std::string& text) const { return {Notification, text, 10, 22.5f}; }

    const int w = windowWidth;
    const int h = windowHeight;
};

TEST_F(HudStates, EachStateShowsItsBannerClockLivesFrameRateAndNotification) {
    const std::string nextLevel = ">> linke Maustaste druecken um Level 2 zu starten";
    const std::string backToStart =
        ">> linke Maustaste druecken um zum Startbildschirm zurueck zu gelangen";
    struct Case {
        GameState state;
        int showFps;
        double notificationAge;
        int level;
        std::vector<Printed> expected;
    };
    const Case cases[] = {
        {Playing, 0, 60, 1, {clock(), lives()}},
        {Playing, 1, 2.5, 1, {clock(), lives(), frameRate(), notification(">> FPS ein")}},
        {Paused, 1, 7.5, 1, {banner("PAUSE"), clock(), lives(), frameRate()}},
        {Paused, 0, 2.5, 1, {banner("PAUSE"), clock(), lives(), notification(">> FPS ein")}},
        {GameOver, 1, 60, 1, {banner("GAME OVER"), clock(), lives(), frameRate()}},
        {LevelComplete, 1, 60, 1, {banner("YOU WIN"), clock(), lives(), notification(nextLevel)}},
        {LevelComplete,
         0,
         2.5,
         2,
         {banner("YOU WIN"), clock(), lives(), notification(backToStart)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state) + ", fps " + std::to_string(c.showFps) +
                     ", notification age " + std::to_string(c.notificationAge));
        gameState = c.state;
        renderSettings.showFps = c.showFps;
        currentLevel = c.level;
        notificationText = ">> FPS ein";
        setNotificationAge(c.notificationAge);
        EXPECT_EQ(printedByHud(), c.expected);
    }
}

TEST_F(HudStates, APendingLoadShowsOnlyLoadingWhateverTheState) {
    renderSettings.showFps = 1;
    setNotificationAge(0);
    levelLoadPending = true;
    for (GameState state : {Playing, Paused, LevelComplete, GameOver}) {
        gameState = state;
        EXPECT_EQ(printedByHud(), std::vector<Printed>{banner("loading")}) << "state " << state;
    }
}

TEST_F(HudStates, TheNotificationLineGoesFiveSecondsAfterTheKey) {
    gameState = Playing;
    // Two and a half seconds either side of the limit, so a slow machine moves no case
    // across it.
    for (double age : {0.0, 2.5}) {
        setNotificationAge(age);
        const std::vector<Printed> printed = printedByHud();
        ASSERT_EQ(printed.size(), 3u) << "age " << age;
        EXPECT_EQ(printed.back(), notification(">> FPS ein")) << "age " << age;
    }
    for (double age : {7.5, 3600.0}) {
        setNotificationAge(age);
        EXPECT_EQ(printedByHud(), (std::vector<Printed>{clock(), lives()})) << "age " << age;
    }
}

TEST_F(HudStates, TheFrameRateIsPrintedSevenWideWithTwoDecimals) {
    gameState = Playing;
    renderSettings.showFps = 1;
    setNotificationAge(60);
    const struct {
        double rate;
        const char* printed;
    } rates[] = {{59.5, "   59.50 fps"},
                 {0, "    0.00 fps"},
                 {1234.567, " 1234.57 fps"},
                 {12345678.9, " 12345678.90 fps"}};
    for (const auto& r : rates) {
        framesPerSecond = r.rate;
        const std::vector<Printed> printed = printedByHud();
        ASSERT_EQ(printed.size(), 3u);
        EXPECT_EQ(printed.back().text, r.printed);
    }
}

}  // namespace
