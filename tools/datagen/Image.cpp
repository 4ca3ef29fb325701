/*
 * Holds the pixel store behind the painters and turns it into a BMP file. Colours stay floating
 * point while they are blended and are cut to bytes only in writeBmp, which builds the whole file
 * in memory and writes it in one go.
 */
#include "tools/datagen/Image.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

Image::Image(int width, int height, Colour3 fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

// Clipping here lets callers draw shapes that hang over the edge; at itself checks no bounds.
void Image::blend(int x, int y, Colour3 colour, double coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0)
        return;
    Colour3& p = at(x, y);
    p = mix(p, colour, std::min(coverage, 1.0));
}

namespace {

// BMP fields are little-endian, so the lowest byte goes first whatever the host's byte order.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Clamps first, as painted values may leave 0..1, then rounds to nearest: 0.5 gives 128.
std::uint8_t toByte(double c) {
    return static_cast<std::uint8_t>(std::clamp(c, 0.0, 1.0) * 255.0 + 0.5);
}

}  // namespace

bool writeBmp(const std::string& path, const Image& image) {
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
    const int rowBytes = (image.width() * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(rowBytes) * image.height();
    std::vector<std::uint8_t> out;
    out.reserve(54 + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    // 54 is the 14-byte file header plus the 40-byte info header, and is also where the pixels
    // start.
    put32(out, 54 + pixelBytes);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(image.width()));
    put32(out, static_cast<std::uint32_t>(image.height()));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);  // no compression
    put32(out, pixelBytes);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    // A positive height in the header means bottom row first, hence the countdown; the channels go
    // out as blue, green, red.
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const Colour3& p = image.at(x, y);
            out.insert(out.end(), {toByte(p.b), toByte(p.g), toByte(p.r)});
        }
        out.resize(out.size() + (rowBytes - image.width() * 3), 0);
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}
