// Decoding of the game's texture files: uncompressed 24-bit BMP.
//
// Only the width (file byte 18) and the height (byte 22), signed 32-bit little-endian,
// and the bit count (byte 28, 16-bit) are taken from the headers; the signature,
// compression and pixel offset are not looked at. A bit count other than 24 is refused:
// its pixels are not triples, and read as such they come out garbled. width x height
// blue-green-red triples are read as one run from byte 54 on, bottom row first, without
// skipping row padding (so only widths that are multiples of 4 come out as drawn), and
// become red, green, blue, 255.
//
// The decoder reads nothing outside the bytes it is given: a file shorter than its
// header claims, a width or height of 0 or below, or a pixel count too large for
// memory (or one whose buffer cannot be allocated) is refused.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

struct BmpImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;  // 4 bytes a pixel, rows from the bottom up
};

// The image, or nothing when the bytes are not a file this reader covers.
std::optional<BmpImage> decodeBmp(const unsigned char* bytes, std::size_t size);
