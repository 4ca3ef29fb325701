// Painting a 2D screen laid out in game-window pixels (origin top left, y down) onto a
// square power-of-two texture that the game stretches back over the whole window.
#pragma once

#include <string>

#include "tools/datagen/Font.h"
#include "tools/datagen/Image.h"

struct WindowRect {
    double left, top, right, bottom;  // window pixels
};

class WindowCanvas {
  public:
    WindowCanvas(int windowWidth, int windowHeight, int textureSize);

    // Background: a vertical gradient with a soft light spot around (x, y).
    void fillBackground(Colour3 top, Colour3 bottom, double spotX, double spotY, Colour3 spot);
    // A rounded rectangle laid over the picture with the given opacity, anti-aliased.
    void fillRoundedRect(const WindowRect& rect, double radius, Colour3 colour, double opacity);
    void fillCircle(double x, double y, double radius, Colour3 colour, double opacity);
    // Text at a baseline; `align` 0 left, 0.5 centred, 1 right at x; size in window pixels.
    void text(Font& font, const std::string& text, double x, double baseline, double size,
              Colour3 colour, double align = 0.0);

    const Image& image() const { return image_; }

  private:
    double scaleX_, scaleY_;  // texture pixels per window pixel
    Image image_;
};
