#include "engine/BmpImage.h"

#include <cstdint>
#include <limits>
#include <new>

namespace {

constexpr std::size_t headerSize = 54;
constexpr std::size_t widthOffset = 18;
constexpr std::size_t heightOffset = 22;
constexpr std::size_t bitCountOffset = 28;
constexpr unsigned bitsPerPixel = 24;

std::int32_t readInt32(const unsigned char* bytes) {
    const std::uint32_t value = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                                std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
    return static_cast<std::int32_t>(value);
}

// Whether `size` bytes hold the headers and every pixel the header claims, and the
// RGBA buffer fits in memory. Both sides are positive and below 2^31, so their
// product and three times it fit in 64 bits.
bool coversPixels(std::int32_t width, std::int32_t height, std::size_t size) {
    if (width <= 0 || height <= 0)
        return false;
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
    if (pixels > std::numeric_limits<std::size_t>::max() / 4)
        return false;
    return pixels * 3 <= size - headerSize;
}

}  // namespace

std::optional<BmpImage> decodeBmp(const unsigned char* bytes, std::size_t size) {
    if (size < headerSize)
        return std::nullopt;
    const unsigned bitCount = bytes[bitCountOffset] | unsigned{bytes[bitCountOffset + 1]} << 8;
    if (bitCount != bitsPerPixel)
        return std::nullopt;
    const std::int32_t width = readInt32(bytes + widthOffset);
    const std::int32_t height = readInt32(bytes + heightOffset);
    if (!coversPixels(width, height, size))
        return std::nullopt;

    BmpImage image;
    image.width = width;
    image.height = height;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    try {
        image.rgba.resize(pixels * 4);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    const unsigned char* source = bytes + headerSize;
    unsigned char* target = image.rgba.data();
    for (std::size_t i = 0; i < pixels; ++i, source += 3, target += 4) {
        target[0] = source[2];
        target[1] = source[1];
        target[2] = source[0];
        target[3] = 255;
    }
    return image;
}
