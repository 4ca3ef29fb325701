// Pictures of both screens, both levels and the loading frame as the game's display
// callback draws them, taken at its buffer swap and kept as test outputs
// (pictures/*.png in the test's build folder) for a reviewer to look at. Each branch of
// the callback is told by what it draws and by whether it steps the physics.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "engine/BmpImage.h"
#include "game/Frame.h"
#include "physics/ActorNames.h"
#include "platform/physics_sdk/NxPhysics.h"

namespace {

using namespace game_test;

struct Picture {
    std::vector<unsigned char> rgb;  // rows from the top
    std::set<unsigned> colours;      // distinct colours, coarsely quantised
};

// The frame just drawn (before the swap), top row first.
Picture readPicture() {
    const int w = windowWidth;
    const int h = windowHeight;
    std::vector<unsigned char> bottomUp(static_cast<std::size_t>(w) * h * 3);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    Picture picture;
    picture.rgb.resize(bottomUp.size());
    for (int y = 0; y < h; ++y) {
        std::copy_n(&bottomUp[static_cast<std::size_t>(h - 1 - y) * w * 3], w * 3,
                    &picture.rgb[static_cast<std::size_t>(y) * w * 3]);
    }
    for (std::size_t i = 0; i < picture.rgb.size(); i += 3) {
        picture.colours.insert((picture.rgb[i] >> 4) << 8 | (picture.rgb[i + 1] >> 4) << 4 |
                               picture.rgb[i + 2] >> 4);
    }
    return picture;
}

void save(const Picture& picture, const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::path(OSTAVEL_TEST_OUTPUT_DIR) / "pictures";
    std::filesystem::create_directories(folder);
    const std::string ppm = (folder / (name + ".ppm")).string();
    {
        std::ofstream file(ppm, std::ios::binary);
        file << "P6\n" << windowWidth << " " << windowHeight << "\n255\n";
        file.write(reinterpret_cast<const char*>(picture.rgb.data()),
                   static_cast<std::streamsize>(picture.rgb.size()));
    }
    const std::string png = (folder / (name + ".png")).string();
    const std::string command = "convert '" + ppm + "' '" + png + "'";
    if (std::system(command.c_str()) == 0)
        std::filesystem::remove(ppm);
}

// The frame the display callback hands to the swap, read just before it.
Picture swapped;
int swaps = 0;

// One frame through the game's own display callback, kept under `name`.
Picture displayAndKeep(const std::string& name) {
    const int swapsBefore = swaps;
    display();
    EXPECT_EQ(swaps, swapsBefore + 1) << "one swap per frame";
    save(swapped, name);
    return swapped;
}

// Red, green and blue of the pixel at (x, y), from the top-left corner.
std::array<int, 3> pixelAt(const Picture& picture, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * windowWidth + x) * 3;
    return {picture.rgb[at], picture.rgb[at + 1], picture.rgb[at + 2]};
}

// How many of a grid of sample points show the screen's texture, stretched over the
// window with its top row at the top, in the colour the file gives (small filtering
// differences aside), out of how many.
std::pair<int, int> pointsShowingTexture(const Picture& picture, const std::string& bmpFile) {
    std::ifstream file(bmpFile, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
    const auto image = decodeBmp(bytes.data(), bytes.size());
    if (!image) {
        ADD_FAILURE() << "cannot read " << bmpFile;
        return {0, 0};
    }
    int showing = 0, points = 0;
    for (int gy = 1; gy < 12; ++gy) {
        for (int gx = 1; gx < 20; ++gx, ++points) {
            const int x = windowWidth * gx / 20, y = windowHeight * gy / 12;
            const int tx = x * image->width / windowWidth;
            const int ty = (windowHeight - 1 - y) * image->height / windowHeight;
            const unsigned char* texel =
                &image->rgba[(static_cast<std::size_t>(ty) * image->width + tx) * 4];
            const auto shown = pixelAt(picture, x, y);
            bool close = true;
            for (int k = 0; k < 3; ++k)
                close = close && std::abs(shown[k] - texel[k]) <= 40;
            if (close)
                ++showing;
        }
    }
    return {showing, points};
}

float ballHeight() {
    return theLevel.findActor(kBallName)->getGlobalPosition().y;
}

}  // namespace

// The game's swap, seen from here first: the back buffer is read before it is shown.
extern "C" void glutSwapBuffers() {
    swapped = readPicture();
    ++swaps;
    using Swap = void (*)();
    static const auto realSwap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glutSwapBuffers"));
    realSwap();
}

namespace {

TEST(Pictures, BothScreensAndBothLevelsAreDrawnAndKept) {
    resetToStartScreen();
    const Picture start = displayAndKeep("start-screen");

    startLevel(1);
    const Picture level1 = displayAndKeep("level1");
    specialKeys(GLUT_KEY_F1, 0, 0);
    const Picture help = displayAndKeep("help-screen");
    specialKeys(GLUT_KEY_F1, 0, 0);

    startLevel(2);
    const Picture level2 = displayAndKeep("level2");

    for (const Picture* picture : {&start, &help, &level1, &level2}) {
        EXPECT_GT(picture->colours.size(), 30u) << "a drawn picture, not an empty screen";
    }
    EXPECT_NE(start.rgb, help.rgb);
    EXPECT_NE(level1.rgb, level2.rgb);
}

// The start screen: the start picture with its green Play and red Exit buttons on their
// click areas. Drawing anything else there (the level, or no texture program) moves
// these colours.
TEST(Pictures, TheStartScreenShowsItsButtonsOnTheirClickAreas) {
    resetToStartScreen();
    const Picture start = displayAndKeep("start-screen-buttons");
    const auto play = pixelAt(start, static_cast<int>(theLevel.playX) + 50,
                              static_cast<int>(theLevel.playY) + 30);
    const auto exit = pixelAt(start, static_cast<int>(theLevel.exitX) + 50,
                              static_cast<int>(theLevel.exitY) + 50);
    EXPECT_GT(play[1], play[0] + 40) << "Play is green";
    EXPECT_GT(exit[0], exit[1] + 40) << "Exit is red";
    const auto corner = pixelAt(start, 20, windowHeight - 20);
    EXPECT_GT(corner[2], std::max(corner[0], corner[1])) << "the background is blue";
    const auto [showing, points] = pointsShowingTexture(start, "models/texture/start.bmp");
    EXPECT_GE(showing, points * 9 / 10) << "the start picture as the file has it";
}

// Which branch a frame takes: the 2D screens and the loading frame leave the physics
// alone, play steps it once in its depth pass; loading shows only the word "loading".
TEST(Pictures, OnlyAFrameOfPlayStepsThePhysicsAndLoadingShowsOnlyItsWord) {
    startLevel(1);
    theLevel.timeStep = 0.02f;
    const float before = ballHeight();
    const Picture play = displayAndKeep("branch-play");
    const float afterPlay = ballHeight();
    EXPECT_LT(afterPlay, before) << "the depth pass steps the physics";

    specialKeys(GLUT_KEY_F1, 0, 0);
    const Picture help = displayAndKeep("branch-help");
    EXPECT_EQ(ballHeight(), afterPlay) << "the help screen does not step the physics";
    const auto [showing, points] = pointsShowingTexture(help, "models/texture/help.bmp");
    EXPECT_GE(showing, points * 9 / 10) << "the help picture as the file has it";
    specialKeys(GLUT_KEY_F1, 0, 0);

    levelLoadPending = true;
    const Picture loading = displayAndKeep("branch-loading");
    levelLoadPending = false;
    EXPECT_EQ(ballHeight(), afterPlay) << "the loading frame does not step the physics";

    // Loading: black but for the one red word at the banner's place, left of the centre.
    int lit = 0, litOutsideBanner = 0, red = 0;
    for (int y = 0; y < windowHeight; ++y) {
        for (int x = 0; x < windowWidth; ++x) {
            const auto p = pixelAt(loading, x, y);
            if (p[0] + p[1] + p[2] < 30)
                continue;
            ++lit;
            red += p[0] > 2 * (p[1] + p[2]);
            const bool inBanner = x >= windowWidth / 2 - 90 && x < windowWidth / 2 + 150 &&
                                  y >= windowHeight / 2 - 90 && y < windowHeight / 2 + 30;
            if (!inBanner)
                ++litOutsideBanner;
        }
    }
    EXPECT_GT(lit, 200) << "the word is drawn";
    EXPECT_GT(red, lit * 9 / 10) << "in the banner's red";
    EXPECT_EQ(litOutsideBanner, 0);
    EXPECT_NE(play.rgb, help.rgb);
    resetToStartScreen();
}

}  // namespace
