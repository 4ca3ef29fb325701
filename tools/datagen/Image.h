// An RGB image of floats in 0..1, row 0 at the top, for painting textures and screens.
#pragma once

#include <string>
#include <vector>

struct Colour3 {
    double r = 0, g = 0, b = 0;
};

inline Colour3 operator+(Colour3 a, Colour3 b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Colour3 operator*(Colour3 a, double s) {
    return {a.r * s, a.g * s, a.b * s};
}
inline Colour3 mix(Colour3 a, Colour3 b, double t) {
    return a * (1 - t) + b * t;
}
// A colour from 0xRRGGBB.
inline Colour3 rgb(unsigned hex) {
    return {((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0};
}

class Image {
  public:
    Image(int width, int height, Colour3 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    Colour3& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Colour3& at(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y) * width_ + x];
    }
    // Lays colour over the pixel with the given coverage (0..1); outside pixels are skipped.
    void blend(int x, int y, Colour3 colour, double coverage);

  private:
    int width_, height_;
    std::vector<Colour3> pixels_;
};

// Writes the image as an uncompressed 24-bit BMP (bottom row first); false on failure.
bool writeBmp(const std::string& path, const Image& image);
