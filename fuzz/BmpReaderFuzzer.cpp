// Fuzzes the texture files' decoder: any bytes must give an image that the bytes fully
// cover, or a refusal, never a read outside the file or the pixel buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/BmpImage.h"

namespace {

constexpr std::size_t headerSize = 54;

void check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image = decodeBmp(data, size);
    if (!image)
        return 0;
    check(image->width > 0 && image->height > 0);
    const std::size_t pixels = std::size_t(image->width) * std::size_t(image->height);
    check(headerSize + pixels * 3 <= size);
    check(image->rgba.size() == pixels * 4);
    // The last pixel is the last triple the header claims, turned from BGR to RGBA.
    const std::uint8_t* lastTriple = data + headerSize + (pixels - 1) * 3;
    const unsigned char* lastTexel = image->rgba.data() + (pixels - 1) * 4;
    check(lastTexel[0] == lastTriple[2] && lastTexel[1] == lastTriple[1] &&
          lastTexel[2] == lastTriple[0] && lastTexel[3] == 255);
    return 0;
}
