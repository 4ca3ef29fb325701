// Pictures of both screens and both levels as the game draws them, kept as test
// outputs (pictures/*.png in the test's build folder) for a reviewer to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "GameDriver.h"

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
    const std::filesystem::path folder = std::filesystem::path(OSTAVEL_TEST_OUTPUT_DIR) / "pictures";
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
    if (std::system(command.c_str()) == 0) std::filesystem::remove(ppm);
}

// Draws one frame of the current state as display does, without the swap.
Picture drawAndKeep(const std::string& name) {
    if (gameState == StartScreen || renderSettings.helpScreen == 1) {
        glActiveTexture(GL_TEXTURE1);
        glEnable(GL_TEXTURE_2D);
        glUseProgramObjectARB(textureProgram);
        glClientActiveTexture(GL_TEXTURE1);
        glUniform1iARB(glGetUniformLocationARB(textureProgram, "Texture0"), 1);
        renderScene(false);
    } else {
        renderShadowPass();
        renderFinalPass();
    }
    glUseProgramObjectARB(0);
    Picture picture = readPicture();
    save(picture, name);
    return picture;
}

TEST(Pictures, BothScreensAndBothLevelsAreDrawnAndKept) {
    resetToStartScreen();
    const Picture start = drawAndKeep("start-screen");

    startLevel(1);
    const Picture level1 = drawAndKeep("level1");
    specialKeys(GLUT_KEY_F1, 0, 0);
    const Picture help = drawAndKeep("help-screen");
    specialKeys(GLUT_KEY_F1, 0, 0);

    startLevel(2);
    const Picture level2 = drawAndKeep("level2");

    for (const Picture* picture : {&start, &help, &level1, &level2}) {
        EXPECT_GT(picture->colours.size(), 30u) << "a drawn picture, not an empty screen";
    }
    EXPECT_NE(start.rgb, help.rgb);
    EXPECT_NE(level1.rgb, level2.rgb);
}

}  // namespace
