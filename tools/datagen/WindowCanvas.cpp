/*
 * Paints shapes and text given in window pixels onto a square texture whose two axes have separate
 * scales. The fills visit texture pixels and map each centre back to window units, so a circle
 * that is round in the window may be an ellipse in the texture. fillBackground() overwrites the
 * whole image, so it has to come before the shapes and text that are laid over it.
 */
#include "tools/datagen/WindowCanvas.h"

#include <algorithm>
#include <cmath>

WindowCanvas::WindowCanvas(int windowWidth, int windowHeight, int textureSize)
    : scaleX_(double(textureSize) / windowWidth),
      scaleY_(double(textureSize) / windowHeight),
      image_(textureSize, textureSize) {}

void WindowCanvas::fillBackground(Colour3 top, Colour3 bottom, double spotX, double spotY,
                                  Colour3 spot) {
    for (int y = 0; y < image_.height(); ++y) {
        for (int x = 0; x < image_.width(); ++x) {
            const double wx = (x + 0.5) / scaleX_, wy = (y + 0.5) / scaleY_;
            const double t = double(y) / image_.height();
            // The glow is 1 at the spot and about 0.37 at 420 window pixels from it.
            const double glow = std::exp(-std::pow(std::hypot(wx - spotX, wy - spotY) / 420, 2));
            image_.at(x, y) = mix(mix(top, bottom, t), spot, 0.6 * glow);
        }
    }
}

void WindowCanvas::fillRoundedRect(const WindowRect& r, double radius, Colour3 colour,
                                   double opacity) {
    // One extra texture pixel on each side takes in the soft edge, and the clipping lets a
    // rectangle reach beyond the image.
    const int x0 = std::max(0, int(r.left * scaleX_) - 1);
    const int x1 = std::min(image_.width() - 1, int(r.right * scaleX_) + 1);
    const int y0 = std::max(0, int(r.top * scaleY_) - 1);
    const int y1 = std::min(image_.height() - 1, int(r.bottom * scaleY_) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double wx = (x + 0.5) / scaleX_, wy = (y + 0.5) / scaleY_;
            // Signed distance to the rounded rectangle, in window pixels.
            const double qx =
                std::fabs(wx - (r.left + r.right) / 2) - (r.right - r.left) / 2 + radius;
            const double qy =
                std::fabs(wy - (r.top + r.bottom) / 2) - (r.bottom - r.top) / 2 + radius;
            const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
            // Negative inside: at the centre of a 100 by 40 rectangle with radius 10, qx is -40
            // and qy -10, so the distance is 0 - 10 - 10 = -20, the way to the nearest edge.
            const double distance = outside + std::min(std::max(qx, qy), 0.0) - radius;
            // Coverage is 0.5 on the outline and runs from 1 to 0 over one texture pixel of the
            // axis with the smaller scale.
            const double coverage =
                std::clamp(0.5 - distance * std::min(scaleX_, scaleY_), 0.0, 1.0);
            image_.blend(x, y, colour, coverage * opacity);
        }
    }
}

void WindowCanvas::fillCircle(double x, double y, double radius, Colour3 colour, double opacity) {
    // With the radius at half the side, qx and qy become the plain offsets from the centre, and
    // the distance becomes that of a circle.
    fillRoundedRect({x - radius, y - radius, x + radius, y + radius}, radius, colour, opacity);
}

void WindowCanvas::text(Font& font, const std::string& text, double x, double baseline, double size,
                        Colour3 colour, double align) {
    // The size is set before measuring, so the width is already in texture pixels and is
    // subtracted from x only after x is scaled.
    font.setSize(size * scaleX_, size * scaleY_);
    const double width = font.measure(text);
    font.draw(image_, text, x * scaleX_ - align * width, baseline * scaleY_, colour);
}
