#include "platform/screen/ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Window pixels per screen pixel; sizes below one pixel count as one.
double scaleOf(const ScreenFit& fit) {
    const double across = std::max(fit.windowWidth, 1) / double(std::max(fit.screenWidth, 1));
    const double down = std::max(fit.windowHeight, 1) / double(std::max(fit.screenHeight, 1));
    return std::min(across, down);
}

int clampTo(long value, int size) {
    return int(std::clamp(value, 0L, long(std::max(size, 1) - 1)));
}

// One axis, window to screen: the offset from the window centre, scaled, from the screen
// centre; an offset of a pixel or more stays at least one pixel on its side.
int toScreenAxis(int position, int windowSize, int screenSize, double scale) {
    const int offset = position - windowSize / 2;
    const long centre = screenSize / 2;
    if (offset == 0)
        return int(centre);
    const long distance = std::max(1L, std::lround(std::abs(offset) / scale));
    return clampTo(offset < 0 ? centre - distance : centre + distance, screenSize);
}

int toWindowAxis(int position, int screenSize, int windowSize, double scale) {
    const long offset = std::lround((position - screenSize / 2) * scale);
    return clampTo(windowSize / 2 + offset, windowSize);
}

}  // namespace

PixelRect pictureInWindow(const ScreenFit& fit) {
    const double scale = scaleOf(fit);
    const int width = int(std::lround(std::max(fit.screenWidth, 1) * scale));
    const int height = int(std::lround(std::max(fit.screenHeight, 1) * scale));
    return {(fit.windowWidth - width) / 2, (fit.windowHeight - height) / 2, width, height};
}

PixelPoint windowToScreen(const ScreenFit& fit, int x, int y) {
    const double scale = scaleOf(fit);
    return {toScreenAxis(x, fit.windowWidth, fit.screenWidth, scale),
            toScreenAxis(y, fit.windowHeight, fit.screenHeight, scale)};
}

PixelPoint screenToWindow(const ScreenFit& fit, int x, int y) {
    const double scale = scaleOf(fit);
    return {toWindowAxis(x, fit.screenWidth, fit.windowWidth, scale),
            toWindowAxis(y, fit.screenHeight, fit.windowHeight, scale)};
}
