// Fuzzes the texture files' decoder: any bytes must give an image whose rows the bytes
// fully cover behind the headers, or a refusal, never a read outside the file or the
// pixel buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/BmpImage.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

std::uint64_t readUint32(const std::uint8_t* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint64_t{bytes[3]} << 24;
}

// The texel is the file's blue-green-red triple as red, green, blue, 255.
void checkTexel(const unsigned char* texel, const std::uint8_t* triple) {
    check(texel[0] == triple[2] && texel[1] == triple[1] && texel[2] == triple[0] &&
          texel[3] == 255);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image = decodeBmp(data, size);
    if (!image)
        return 0;
    check(image->width > 0 && image->height > 0);
    const std::uint64_t width = image->width, height = image->height;
    check(image->rgba.size() == width * height * 4);
    // Rows padded to 4 bytes from the pixel offset on, which lies behind the headers.
    const std::uint64_t pixelOffset = readUint32(data + 10);
    const std::uint64_t rowStride = (3 * width + 3) / 4 * 4;
    const std::uint64_t lastTripleAt = pixelOffset + (height - 1) * rowStride + 3 * (width - 1);
    check(pixelOffset >= 14 + readUint32(data + 14) && lastTripleAt + 3 <= size);
    checkTexel(image->rgba.data(), data + pixelOffset);
    checkTexel(image->rgba.data() + (width * height - 1) * 4, data + lastTripleAt);
    return 0;
}
