/*
 * Reads the window's pixels, writes them as a temporary PPM file and has the convert program turn
 * that into the PNG. Each step must succeed before the next one starts. A picture of a single
 * colour also counts as a failure, though its PNG stays on disk.
 */
#include "tests/player/Screenshot.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

constexpr int kChannels = 3;

// The window's own framebuffer, even while the game draws into a screen of its own
// size that is scaled onto the window.
std::vector<unsigned char> readFrontBuffer(int width, int height) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * kChannels);
    // Waits until all drawing commands issued so far are done.
    glFinish();
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Rows are packed without padding: 1366 pixels take 4098 bytes, which the default alignment of
    // 4 would stretch to 4100, past the buffer's size.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // The earlier binding is restored so that the game's later reads are not redirected.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    return pixels;
}

// PPM rows run from the top down, OpenGL's from the bottom up.
bool writePpm(const std::string& path, const std::vector<unsigned char>& pixels, int width,
              int height) {
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << width << " " << height << "\n255\n";
    const std::size_t row = static_cast<std::size_t>(width) * kChannels;
    // Starts with the last row in memory, which is the top of the picture.
    for (int y = height - 1; y >= 0; --y)
        file.write(reinterpret_cast<const char*>(pixels.data() + y * row), row);
    return static_cast<bool>(file);
}

bool singleColour(const std::vector<unsigned char>& pixels) {
    // Compares every later pixel with the first; a picture of one pixel or none counts as a single
    // colour.
    for (std::size_t i = kChannels; i < pixels.size(); i += kChannels) {
        if (!std::equal(pixels.begin(), pixels.begin() + kChannels, pixels.begin() + i))
            return false;
    }
    return true;
}

}  // namespace

bool saveScreenshot(const std::string& pngPath, int width, int height) {
    const std::vector<unsigned char> pixels = readFrontBuffer(width, height);
    if (glGetError() != GL_NO_ERROR) {
        std::cerr << "screenshot: the front buffer could not be read" << std::endl;
        return false;
    }
    // "shots/a.png" gives "shots/a.ppm".
    const std::string ppmPath = pngPath.substr(0, pngPath.rfind('.')) + ".ppm";
    if (!writePpm(ppmPath, pixels, width, height)) {
        std::cerr << "screenshot: cannot write " << ppmPath << std::endl;
        return false;
    }
    const std::string command = "convert '" + ppmPath + "' '" + pngPath + "'";
    if (std::system(command.c_str()) != 0) {
        std::cerr << "screenshot: " << command << " failed" << std::endl;
        return false;
    }
    // Reached only after a successful conversion, so a failed one leaves the PPM behind.
    std::remove(ppmPath.c_str());
    if (singleColour(pixels)) {
        std::cerr << "screenshot: " << pngPath << " is of one colour" << std::endl;
        return false;
    }
    return true;
}
