/*
 * Builds a BMP image in memory and writes byte vectors to disk. The size of the whole file is
 * worked out first and the buffer filled with zeros; header fields are then stored at fixed
 * offsets and pixels are copied in, flipped to bottom-up rows. Writing to disk is a separate step,
 * so a test can alter the bytes in between.
 */
#include "tests/support/BmpFile.h"

#include <cstdint>
#include <fstream>

namespace gltest {

namespace {

// Stores the lowest byte first: 0x00ff0000 in 4 bytes becomes 00 00 ff 00. The vector must already
// reach offset + size, as nothing is appended.
void putInt(std::vector<unsigned char>& bytes, std::size_t offset, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes[offset + i] = (value >> (8 * i)) & 0xff;
}

// The fields that the 108- and 124-byte info headers add: the red, green and blue masks
// and the colour space, 'sRGB'.
void putColourSpace(std::vector<unsigned char>& bytes) {
    // Offset 54 is 14 + 40, where the pixels of a file with the short header begin, so these
    // fields may only be written for the longer headers.
    putInt(bytes, 54, 0x00ff0000, 4);
    putInt(bytes, 58, 0x0000ff00, 4);
    putInt(bytes, 62, 0x000000ff, 4);
    putInt(bytes, 70, 0x73524742, 4);
}

}  // namespace

std::vector<unsigned char> bmpBytes(int width, int height, const std::vector<Rgb>& topDownPixels,
                                    int infoHeaderSize) {
    const std::size_t pixelOffset = 14 + infoHeaderSize;
    // Rounds up to a multiple of 4: a width of 2 needs 6 bytes and gets (6 + 3) / 4 * 4 = 8.
    const std::size_t rowSize = (3 * width + 3) / 4 * 4;
    const std::size_t pixelBytes = rowSize * height;
    std::vector<unsigned char> bytes(pixelOffset + pixelBytes, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    putInt(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
    putInt(bytes, 10, static_cast<std::uint32_t>(pixelOffset), 4);
    putInt(bytes, 14, static_cast<std::uint32_t>(infoHeaderSize), 4);
    putInt(bytes, 18, static_cast<std::uint32_t>(width), 4);
    putInt(bytes, 22, static_cast<std::uint32_t>(height), 4);
    putInt(bytes, 26, 1, 2);
    putInt(bytes, 28, 24, 2);
    putInt(bytes, 34, static_cast<std::uint32_t>(pixelBytes), 4);
    if (infoHeaderSize >= 108)
        putColourSpace(bytes);
    for (int row = 0; row < height; ++row) {
        // The first stored row is the bottom one: with height 2, row 0 takes source row 1.
        const int sourceRow = height - 1 - row;
        for (int column = 0; column < width; ++column) {
            const Rgb& rgb = topDownPixels[sourceRow * width + column];
            const std::size_t at = pixelOffset + row * rowSize + 3 * column;
            bytes[at] = rgb[2];
            bytes[at + 1] = rgb[1];
            bytes[at + 2] = rgb[0];
        }
    }
    return bytes;
}

void writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

}  // namespace gltest
