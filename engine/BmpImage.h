// Decoding of the game's texture files: uncompressed 24-bit BMP.
//
// Taken from the headers, all little-endian: the pixel offset (file byte 10), the info
// header's size (byte 14), the signed width (byte 18) and height (byte 22), the bit count
// (byte 28, 16-bit) and the compression (byte 30); the signature and the rest are not
// looked at. Read are info headers of 40, 108 and 124 bytes (the larger two add colour
// masks and a colour space that uncompressed pixels do not use), 24 bits a pixel and
// compression 0; other header sizes, bit counts and compressions are refused, as their
// pixels read as triples come out garbled. The rows lie from the pixel offset on, bottom
// row first, each padded to a multiple of 4 bytes; each blue-green-red triple becomes
// red, green, blue, 255.
//
// The decoder reads nothing outside the bytes it is given: a pixel offset inside the
// headers, a file that ends before the last row's last pixel (that row's padding may be
// missing), a width or height of 0 or below (top-down files store a negative height), or
// a pixel count too large for memory (or one whose buffer cannot be allocated) is refused.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

struct BmpImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;  // 4 bytes a pixel, rows from the bottom up, unpadded
};

// The image, or nothing when the bytes are not a file this reader covers.
std::optional<BmpImage> decodeBmp(const unsigned char* bytes, std::size_t size);
