// Small 24-bit BMP files for the texture tests: one colour, 4 x 4 pixels.
#pragma once

#include <cstdint>
#include <string>

#include "TempFiles.h"

// Builds an uncompressed BMP in memory, a 54-byte header and 16 equal pixels, and returns what
// writeFile gives for it.
inline std::string writeBitmap(const fs::path& path, std::uint8_t red, std::uint8_t green,
                               std::uint8_t blue) {
    constexpr int side = 4;
    // 54 + 4 * 4 * 3 = 102 bytes, zeroed, so header fields not set below stay 0. A row of 12 bytes
    // is a multiple of 4 and needs no padding.
    std::string bytes(54 + side * side * 3, '\0');
    const auto put32 = [&bytes](int at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<std::uint32_t>(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, side);
    put32(22, side);
    bytes[26] = 1;
    bytes[28] = 24;
    for (int p = 0; p < side * side; ++p) {
        // BMP stores a pixel as blue, green, red.
        bytes[54 + 3 * p] = static_cast<char>(blue);
        bytes[55 + 3 * p] = static_cast<char>(green);
        bytes[56 + 3 * p] = static_cast<char>(red);
    }
    return writeFile(path, bytes);
}
