/*
 * Turns the bytes of an uncompressed 24-bit BMP into tightly packed RGBA. pixelLayout() reads the
 * header fields and makes all the checks, ending with fitsInFile(), before a pixel is touched.
 * decodeBmp() then allocates and copies without further bounds tests, so a new way of computing
 * offsets has to be matched in those checks.
 */
#include "engine/BmpImage.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <new>

namespace {

constexpr std::size_t pixelOffsetAt = 10;
constexpr std::size_t infoHeaderAt = 14;
constexpr std::size_t widthAt = 18;
constexpr std::size_t heightAt = 22;
constexpr std::size_t bitCountAt = 28;
constexpr std::size_t compressionAt = 30;
// 14 + 40 = 54 bytes, which covers the fixed fields read here; the last of them ends at byte 34.
constexpr std::size_t smallestHeaders = infoHeaderAt + 40;
constexpr std::uint32_t infoHeaderSizes[] = {40, 108, 124};
constexpr unsigned bitsPerPixel = 24;
constexpr std::uint32_t uncompressed = 0;

// Joining single bytes makes the result independent of the machine's byte order and of alignment:
// 36 00 00 00 in hex gives 54.
std::uint32_t readUint32(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

unsigned readUint16(const unsigned char* bytes) {
    return bytes[0] | unsigned{bytes[1]} << 8;
}

// Where the rows lie in the file.
struct PixelLayout {
    std::int32_t width;
    std::int32_t height;
    std::uint64_t bottomRow;  // offset of the first pixel
    std::uint64_t rowStride;  // from one row to the next, padding included
};

bool isUncompressed24Bit(const unsigned char* bytes) {
    const std::uint32_t infoHeaderSize = readUint32(bytes + infoHeaderAt);
    return std::find(std::begin(infoHeaderSizes), std::end(infoHeaderSizes), infoHeaderSize) !=
               std::end(infoHeaderSizes) &&
           readUint16(bytes + bitCountAt) == bitsPerPixel &&
           readUint32(bytes + compressionAt) == uncompressed;
}

// Whether the pixels lie behind the headers and within `size` bytes, and the RGBA buffer
// fits in memory. Both sides are positive and below 2^31 and the offsets below 2^32, so
// the last pixel's end, below 3 * 2^62 + 2^34, fits in 64 bits.
bool fitsInFile(const PixelLayout& layout, std::uint64_t headersEnd, std::size_t size) {
    const std::uint64_t pixels = std::uint64_t(layout.width) * std::uint64_t(layout.height);
    // Dividing the limit by 4 keeps the later multiplication by 4 bytes a pixel from overflowing.
    if (pixels > std::numeric_limits<std::size_t>::max() / 4)
        return false;
    // The last row counts without padding. For 3 by 2 pixels at offset 54 the stride is 12 and the
    // end is 54 + 12 + 9 = 75.
    const std::uint64_t lastPixelEnd = layout.bottomRow +
                                       (std::uint64_t(layout.height) - 1) * layout.rowStride +
                                       3 * std::uint64_t(layout.width);
    return layout.bottomRow >= headersEnd && lastPixelEnd <= size;
}

std::optional<PixelLayout> pixelLayout(const unsigned char* bytes, std::size_t size) {
    // The size test has to come first, because the format test reads header bytes.
    if (size < smallestHeaders || !isUncompressed24Bit(bytes))
        return std::nullopt;
    const auto width = static_cast<std::int32_t>(readUint32(bytes + widthAt));
    const auto height = static_cast<std::int32_t>(readUint32(bytes + heightAt));
    if (width <= 0 || height <= 0)
        return std::nullopt;
    // The stride rounds up to a multiple of 4: width 3 gives 9 and then 12, width 4 stays at 12.
    const PixelLayout layout{width, height, readUint32(bytes + pixelOffsetAt),
                             (3 * std::uint64_t(width) + 3) / 4 * 4};
    const std::uint64_t headersEnd = infoHeaderAt + readUint32(bytes + infoHeaderAt);
    if (!fitsInFile(layout, headersEnd, size))
        return std::nullopt;
    return layout;
}

}  // namespace

std::optional<BmpImage> decodeBmp(const unsigned char* bytes, std::size_t size) {
    const std::optional<PixelLayout> layout = pixelLayout(bytes, size);
    if (!layout)
        return std::nullopt;
    BmpImage image;
    image.width = layout->width;
    image.height = layout->height;
    try {
        image.rgba.resize(std::size_t(image.width) * std::size_t(image.height) * 4);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    unsigned char* target = image.rgba.data();
    for (int row = 0; row < image.height; ++row) {
        // The source restarts from the stride on each row, which skips the padding, while the
        // target simply runs on.
        const unsigned char* source = bytes + layout->bottomRow + row * layout->rowStride;
        for (int column = 0; column < image.width; ++column, source += 3, target += 4) {
            target[0] = source[2];
            target[1] = source[1];
            target[2] = source[0];
            target[3] = 255;
        }
    }
    return image;
}
