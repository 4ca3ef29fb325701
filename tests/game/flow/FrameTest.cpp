// One frame of play: the shadow-mapped passes, the head-up display at its places, and
// no GL error reported in the states a session goes through.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "game/Frame.h"
#include "platform/windows/Clock.h"

namespace {

using namespace game_test;
using Pixels = std::vector<std::array<unsigned char, 3>>;

// The back buffer, read before any swap, rows from the bottom.
Pixels readFrame() {
    Pixels pixels(static_cast<std::size_t>(windowWidth) * windowHeight);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, windowWidth, windowHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// The two passes of a 3D frame, as display draws them, without the swap.
Pixels drawPlayFrame() {
    renderShadowPass();
    renderFinalPass();
    glUseProgramObjectARB(0);
    glFinish();
    return readFrame();
}

// Text pixels of the HUD's blue in a box given in window pixels from the top left.
int bluePixelsIn(const Pixels& frame, int left, int top, int width, int height) {
    int count = 0;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const auto& p = frame[static_cast<std::size_t>(windowHeight - 1 - y) * windowWidth + x];
            if (p[2] > 120 && p[0] < 60 && p[1] < 60) ++count;
        }
    }
    return count;
}

int luminance(const std::array<unsigned char, 3>& p) { return (p[0] * 3 + p[1] * 6 + p[2]) / 10; }

TEST(Frame, ClockAndLivesStandAtTheirPlacesAndTheFrameRateAfterF) {
    startLevel(1);
    const int w = windowWidth;
    const int h = windowHeight;
    Pixels frame = drawPlayFrame();
    EXPECT_GT(bluePixelsIn(frame, w - 190, 8, 180, 34), 100) << "the clock above (W-190, 40)";
    EXPECT_GT(bluePixelsIn(frame, w - 190, 56, 120, 16), 30) << "the lives above (W-190, 70)";
    EXPECT_EQ(bluePixelsIn(frame, w - 120, h - 28, 110, 26), 0) << "no frame rate yet";

    keyboard('f', 0, 0);
    frame = drawPlayFrame();
    EXPECT_GT(bluePixelsIn(frame, w - 120, h - 28, 110, 26), 30) << "the frame rate after F";
    keyboard('f', 0, 0);
}

TEST(Frame, TheNotificationShowsForFiveSecondsAtAnyUpTime) {
    for (const DWORD upTime : upTimes) {
        // The key comes 27 s after the table's reading, so that near the wrap its five
        // seconds cross it.
        const DWORD pressed = upTime + 27000;
        holdClockAt(pressed);
        startLevel(1);
        specialKeys(GLUT_KEY_F2, 0, 0);
        holdClockAt(pressed + 4900);
        EXPECT_GT(bluePixelsIn(drawPlayFrame(), 10, 8, 250, 18), 30)
            << "shown 4.9 s after the key, up-time " << upTime;
        holdClockAt(pressed + 5000);
        EXPECT_EQ(bluePixelsIn(drawPlayFrame(), 10, 8, 250, 18), 0)
            << "gone 5 s after the key, up-time " << upTime;
    }
    releaseClock();
}

TEST(Frame, TheShadowMapDarkensPartsOfTheBoard) {
    startLevel(1);
    const Pixels shadowed = drawPlayFrame();

    // The same camera pass over an empty shadow map: nothing is in shadow.
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, shadowFramebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    renderFinalPass();
    glUseProgramObjectARB(0);
    const Pixels unshadowed = readFrame();

    int darker = 0;
    int lighter = 0;
    for (std::size_t i = 0; i < shadowed.size(); ++i) {
        const int difference = luminance(unshadowed[i]) - luminance(shadowed[i]);
        if (difference > 25) ++darker;
        if (difference < -25) ++lighter;
    }
    EXPECT_GT(darker, 500) << "the props and walls cast shadows";
    EXPECT_LT(lighter, 50) << "a shadow only darkens";
}

TEST(Frame, ASessionReportsNoGlError) {
    ::testing::internal::CaptureStdout();
    resetToStartScreen();
    display();
    clickPlayAndLoad();
    display();
    for (GameState state : {Playing, Paused, LevelComplete, GameOver}) {
        gameState = state;
        idle();
        display();
    }
    gameState = Playing;
    for (int key = GLUT_KEY_F1; key <= GLUT_KEY_F9; ++key) {
        specialKeys(key, 0, 0);
        display();
    }
    levelLoadPending = true;
    display();
    levelLoadPending = false;
    const std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.find("GL Error: "), std::string::npos) << output;
}

}  // namespace
