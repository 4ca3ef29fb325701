// Writing small 24-bit BMP files for tests of the texture reader and its users.
//
// bmpBytes() lays out a standard file: the 14-byte file header, an info header of 40
// bytes or, as image tools write them, of 108 or 124 bytes with the colour masks and the
// sRGB colour space, then the rows bottom-up, each padded to a multiple of 4 bytes as
// BMP writers do. Pixels are given top-left first, in reading order, as red, green, blue.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace gltest {

using Rgb = std::array<unsigned char, 3>;

std::vector<unsigned char> bmpBytes(int width, int height, const std::vector<Rgb>& topDownPixels,
                                    int infoHeaderSize = 40);

// Writes the bytes to the file, replacing it.
void writeFile(const std::string& path, const std::vector<unsigned char>& bytes);

}  // namespace gltest
