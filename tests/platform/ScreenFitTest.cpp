// A 1280 x 800 screen shown in full-screen windows of the common display sizes: where
// the picture stands, and how pointer positions pass between window and screen.
#include "platform/screen/ScreenFit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct WindowCase {
    int width;
    int height;
    PixelRect picture;
};

// The picture is as large as fits, centred, with bars on the longer side.
const WindowCase windows[] = {
    {1920, 1080, {96, 0, 1728, 1080}},  {2560, 1440, {128, 0, 2304, 1440}},
    {1366, 768, {68, 0, 1229, 768}},    {1024, 768, {0, 64, 1024, 640}},
    {1280, 800, {0, 0, 1280, 800}},     {640, 400, {0, 0, 640, 400}},
    {3840, 2160, {192, 0, 3456, 2160}},  // 2.7 window pixels a screen pixel
};

ScreenFit fitOf(const WindowCase& window) {
    return {1280, 800, window.width, window.height};
}

std::string nameOf(const WindowCase& window) {
    return std::to_string(window.width) + "x" + std::to_string(window.height);
}

int side(int value, int centre) {
    return (value > centre) - (value < centre);
}

TEST(ScreenFit, ThePictureIsAsLargeAsFitsAndCentred) {
    for (const WindowCase& window : windows) {
        const PixelRect picture = pictureInWindow(fitOf(window));
        EXPECT_EQ(picture.x, window.picture.x) << nameOf(window);
        EXPECT_EQ(picture.y, window.picture.y) << nameOf(window);
        EXPECT_EQ(picture.width, window.picture.width) << nameOf(window);
        EXPECT_EQ(picture.height, window.picture.height) << nameOf(window);
    }
}

TEST(ScreenFit, TheCentresCorrespondBothWays) {
    for (const WindowCase& window : windows) {
        const ScreenFit fit = fitOf(window);
        const PixelPoint onScreen = windowToScreen(fit, window.width / 2, window.height / 2);
        EXPECT_EQ(onScreen.x, 640) << nameOf(window);
        EXPECT_EQ(onScreen.y, 400) << nameOf(window);
        const PixelPoint inWindow = screenToWindow(fit, 640, 400);
        EXPECT_EQ(inWindow.x, window.width / 2) << nameOf(window);
        EXPECT_EQ(inWindow.y, window.height / 2) << nameOf(window);
    }
    const ScreenFit oddScreen{1279, 799, 1920, 1080};
    const PixelPoint centre = windowToScreen(oddScreen, 960, 540);
    EXPECT_EQ(centre.x, 639);
    EXPECT_EQ(centre.y, 399);
}

// The tilt and the orbit take one step per motion away from the centre: a move of a
// single window pixel, in any direction, must land on the same side of the screen
// centre, or a large window would swallow small motions.
TEST(ScreenFit, EveryMoveFromTheCentreStaysOnItsSide) {
    for (const WindowCase& window : windows) {
        const ScreenFit fit = fitOf(window);
        const int cx = window.width / 2;
        const int cy = window.height / 2;
        for (const int distance : {1, 2, 3, 40}) {
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    const PixelPoint at =
                        windowToScreen(fit, cx + dx * distance, cy + dy * distance);
                    EXPECT_EQ(side(at.x, 640), dx)
                        << nameOf(window) << " move " << dx << "," << dy << " by " << distance;
                    EXPECT_EQ(side(at.y, 400), dy)
                        << nameOf(window) << " move " << dx << "," << dy << " by " << distance;
                }
            }
        }
    }
}

// A click where a screen pixel is drawn reaches the game at that pixel (within one,
// from the rounding), over the whole screen: the start screen's buttons answer where
// they are drawn.
TEST(ScreenFit, AWindowPixelMapsBackToTheScreenPixelItShows) {
    for (const WindowCase& window : windows) {
        const ScreenFit fit = fitOf(window);
        for (int y = 0; y < 800; y += 7) {
            for (int x = 0; x < 1280; x += 7) {
                const PixelPoint inWindow = screenToWindow(fit, x, y);
                const PixelPoint back = windowToScreen(fit, inWindow.x, inWindow.y);
                ASSERT_LE(std::abs(back.x - x), 1) << nameOf(window) << " at " << x << "," << y;
                ASSERT_LE(std::abs(back.y - y), 1) << nameOf(window) << " at " << x << "," << y;
            }
        }
    }
}

TEST(ScreenFit, TheDrawnPlayButtonIsWhereThePictureShowsIt) {
    // The middle of the Play area (590 + 50, 420 + 30) on a 1920 x 1080 display: the
    // picture starts 96 pixels in and is scaled by 1.35.
    const PixelPoint inWindow = screenToWindow({1280, 800, 1920, 1080}, 640, 450);
    EXPECT_EQ(inWindow.x, 96 + 864);
    EXPECT_EQ(inWindow.y, 608);
    // The window pixel that showed it before the picture was scaled is empty background.
    const PixelPoint oldSpot = windowToScreen({1280, 800, 1920, 1080}, 640, 450);
    EXPECT_FALSE(540 < oldSpot.x && oldSpot.x < 740);
}

TEST(ScreenFit, PositionsInTheBarsStopAtTheScreenEdge) {
    const ScreenFit wide{1280, 800, 1920, 1080};
    const PixelPoint topLeft = windowToScreen(wide, 0, 0);
    EXPECT_EQ(topLeft.x, 0);
    EXPECT_EQ(topLeft.y, 0);
    const PixelPoint bottomRight = windowToScreen(wide, 1919, 1079);
    EXPECT_EQ(bottomRight.x, 1279);
    EXPECT_EQ(bottomRight.y, 799);
    const PixelPoint belowThePicture = windowToScreen({1280, 800, 1024, 768}, 512, 767);
    EXPECT_EQ(belowThePicture.y, 799);
}

TEST(ScreenFit, AWindowOfTheScreenSizeChangesNothing) {
    const ScreenFit same{1280, 800, 1280, 800};
    for (const PixelPoint point :
         {PixelPoint{0, 0}, PixelPoint{639, 401}, PixelPoint{1279, 799}, PixelPoint{17, 555}}) {
        const PixelPoint onScreen = windowToScreen(same, point.x, point.y);
        const PixelPoint inWindow = screenToWindow(same, point.x, point.y);
        EXPECT_EQ(onScreen.x, point.x);
        EXPECT_EQ(onScreen.y, point.y);
        EXPECT_EQ(inWindow.x, point.x);
        EXPECT_EQ(inWindow.y, point.y);
    }
}

}  // namespace
