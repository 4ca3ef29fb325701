// The clock and the lives in the top-right corner must read against what stands
// behind them at the start of each level: a WCAG contrast ratio of at least 4.5 : 1
// (the ratio asked for text of this size), measured on the game's own frames.
//
// The corner is drawn twice in the same state: once as the game draws it, and once
// with the clock's font moved off the screen, so that the clock and the lives (both
// placed at that font's anchor) are not drawn. The pixels that differ are the text;
// the text-less frame gives the background behind and around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "GameDriver.h"
#include "game/Frame.h"
#include "game/Hud.h"

namespace {

using namespace game_test;

constexpr double minimumRatio = 4.5;
constexpr int margin = 12;  // pixels of background kept around the text

// Relative luminance of an 8-bit sRGB colour.
double luminance(const unsigned char* rgb) {
    const auto linear = [](unsigned char value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
}

double contrastRatio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A box of window pixels, top row first, with y counted from the top.
struct Box {
    int left, top, width, height;
};

struct Pixels {
    Box box;
    std::vector<unsigned char> rgb;
    const unsigned char* at(int x, int y) const {
        return &rgb[(static_cast<std::size_t>(y - box.top) * box.width + (x - box.left)) * 3];
    }
};

// Draws one frame of the level as the display callback does (without the swap) and
// reads the box back from it.
Pixels drawAndRead(const Box& box) {
    renderShadowPass();
    renderFinalPass();
    glUseProgramObjectARB(0);
    glFinish();
    Pixels pixels{box,
                  std::vector<unsigned char>(static_cast<std::size_t>(box.width) * box.height * 3)};
    std::vector<unsigned char> bottomUp(pixels.rgb.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(box.left, windowHeight - box.top - box.height, box.width, box.height, GL_RGB,
                 GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t row = static_cast<std::size_t>(box.width) * 3;
    for (int y = 0; y < box.height; ++y) {
        std::copy_n(&bottomUp[(box.height - 1 - y) * row], row, &pixels.rgb[y * row]);
    }
    return pixels;
}

// The same frame with and without the clock and the lives.
struct CornerFrames {
    Pixels withText, withoutText;
};

CornerFrames drawCorner(const Box& box) {
    CornerFrames frames{drawAndRead(box), {}};
    const auto placed = timeFont.position;
    timeFont.setPosition(-10000.0f, -10000.0f);  // an invalid raster position draws nothing
    frames.withoutText = drawAndRead(box);
    timeFont.setPosition(placed[0], placed[1]);
    return frames;
}

struct Contrast {
    int textPixels = 0;
    double text = 0;             // luminance of the text's colour
    double background = 0;       // mean luminance of the background around the text
    double worstBackground = 0;  // the background decile nearest to the text's luminance
    double ratio() const { return contrastRatio(text, background); }
    double worstRatio() const { return contrastRatio(text, worstBackground); }
};

// Measures the text in rows [top, bottom) of the corner: the text pixels are those the
// head-up display changed; the background is the text-less frame over the text's
// bounding box widened by the margin.
Contrast measure(const CornerFrames& frames, int top, int bottom) {
    const Box& box = frames.withText.box;
    int left = box.left + box.width, right = box.left, first = bottom, last = top;
    Contrast contrast;
    for (int y = top; y < bottom; ++y) {
        for (int x = box.left; x < box.left + box.width; ++x) {
            const unsigned char* drawn = frames.withText.at(x, y);
            if (std::equal(drawn, drawn + 3, frames.withoutText.at(x, y)))
                continue;
            const double value = luminance(drawn);
            if (contrast.textPixels > 0) {
                EXPECT_NEAR(value, contrast.text, 0.01)
                    << "bitmap text has one colour, at " << x << "," << y;
            }
            contrast.text = value;
            ++contrast.textPixels;
            left = std::min(left, x), right = std::max(right, x);
            first = std::min(first, y), last = std::max(last, y);
        }
    }
    if (contrast.textPixels == 0)
        return contrast;
    std::vector<double> background;
    for (int y = std::max(box.top, first - margin); y <= std::min(bottom - 1, last + margin); ++y) {
        for (int x = std::max(box.left, left - margin);
             x <= std::min(box.left + box.width - 1, right + margin); ++x) {
            background.push_back(luminance(frames.withoutText.at(x, y)));
        }
    }
    double sum = 0;
    for (const double value : background)
        sum += value;
    contrast.background = sum / background.size();
    // Order the background from the least to the most contrasting with the text.
    std::sort(background.begin(), background.end(), [&](double a, double b) {
        return std::fabs(a - contrast.text) < std::fabs(b - contrast.text);
    });
    contrast.worstBackground = background[background.size() / 10];
    return contrast;
}

TEST(HudContrast, ClockAndLivesStandOutFromTheSkyAtTheStartOfBothLevels) {
    for (const int level : {1, 2}) {
        // The player always sees the start screen before a level, and its drawing leaves
        // texture state that the room's drawing relies on.
        resetToStartScreen();
        display();
        startLevel(level);
        ASSERT_EQ(livesLost, 0);
        // The clock stands on the font's anchor and the lives 30 pixels lower, in the
        // smaller glyphs of the frame-rate font; neither text reaches below its baseline
        // (digits, "Leben: 3"). The two are parted halfway between the clock's baseline
        // and the top of the lives.
        const int clockBaseline = static_cast<int>(timeFont.anchor(1, ""));
        const int livesBaseline = clockBaseline + 30;
        const int parting = (clockBaseline + livesBaseline + static_cast<int>(fpsFont.size)) / 2;
        const Box corner{static_cast<int>(timeFont.anchor(0, "")) - margin, 0,
                         windowWidth - static_cast<int>(timeFont.anchor(0, "")) + margin,
                         livesBaseline + margin};
        const CornerFrames frames = drawCorner(corner);
        const struct {
            const char* name;
            int top, bottom;
        } regions[] = {{"clock", 0, parting}, {"lives", parting, corner.height}};
        for (const auto& region : regions) {
            const Contrast contrast = measure(frames, region.top, region.bottom);
            std::printf(
                "level %d %-5s: text %.3f, background %.3f (worst decile %.3f), "
                "ratio %.2f (worst decile %.2f) over %d text pixels\n",
                level, region.name, contrast.text, contrast.background, contrast.worstBackground,
                contrast.ratio(), contrast.worstRatio(), contrast.textPixels);
            EXPECT_GT(contrast.textPixels, 40)
                << "level " << level << ": the " << region.name << " is drawn in the corner";
            EXPECT_GE(contrast.worstRatio(), minimumRatio)
                << "level " << level << ", " << region.name;
        }
    }
}

}  // namespace
