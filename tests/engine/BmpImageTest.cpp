// The texture files' reader: what it takes from a file, and that it never reads past
// the end of the bytes it is given, whatever the header claims.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/BmpImage.h"
#include "tests/support/BmpFile.h"

namespace {

using gltest::bmpBytes;
using gltest::Rgb;

// The bytes placed so that they end where an inaccessible page begins: a read past
// the last byte ends the test program instead of going unnoticed.
class GuardedBytes {
  public:
    explicit GuardedBytes(const std::vector<unsigned char>& bytes) {
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        dataPages = (bytes.size() + page - 1) / page * page;
        if (dataPages == 0)
            dataPages = page;
        mapping = mmap(nullptr, dataPages + page, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapping == MAP_FAILED)
            throw std::bad_alloc();
        mprotect(static_cast<char*>(mapping) + dataPages, page, PROT_NONE);
        unsigned char* end = static_cast<unsigned char*>(mapping) + dataPages;
        start = std::copy_backward(bytes.begin(), bytes.end(), end);
        size = bytes.size();
        total = dataPages + page;
    }
    ~GuardedBytes() { munmap(mapping, total); }
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;

    const unsigned char* start;
    std::size_t size;

  private:
    void* mapping;
    std::size_t dataPages;
    std::size_t total;
};

void putInt32(std::vector<unsigned char>& bytes, std::size_t offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = (bits >> (8 * i)) & 0xff;
}

std::vector<unsigned char> withField(std::vector<unsigned char> bytes, std::size_t offset,
                                     std::int32_t value) {
    putInt32(bytes, offset, value);
    return bytes;
}

std::vector<unsigned char> withSize(const std::vector<unsigned char>& bytes, std::int32_t width,
                                    std::int32_t height) {
    return withField(withField(bytes, 18, width), 22, height);
}

const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};

TEST(BmpImage, TurnsBlueGreenRedTriplesIntoOpaqueRgbaBottomRowFirst) {
    // Top row: green, white, blue, red; bottom row: red, green, blue, white.
    const auto bytes = bmpBytes(4, 2, {green, white, blue, red, red, green, blue, white});
    const GuardedBytes guarded(bytes);
    const auto image = decodeBmp(guarded.start, guarded.size);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 4);
    EXPECT_EQ(image->height, 2);
    const std::vector<unsigned char> expected = {
        255, 0,   0, 255, 0,   255, 0,   255, 0, 0, 255, 255, 255, 255, 255, 255,
        0,   255, 0, 255, 255, 255, 255, 255, 0, 0, 255, 255, 255, 0,   0,   255,
    };
    EXPECT_EQ(image->rgba, expected);
}

// A picture whose neighbouring bytes all differ, so that a sheared row, a shifted start or
// blue and red swapped shows.
std::vector<Rgb> patterned(int width, int height) {
    std::vector<Rgb> pixels;
    for (int i = 0; i < width * height; ++i) {
        const auto byte = [i](int channel) { return static_cast<unsigned char>(3 * i + channel); };
        pixels.push_back({byte(1), byte(2), byte(3)});
    }
    return pixels;
}

// The texels the game wants for pixels given top row first: bottom row first, opaque.
std::vector<unsigned char> texelsOf(int width, int height, const std::vector<Rgb>& topDown) {
    std::vector<unsigned char> texels;
    for (int row = height - 1; row >= 0; --row) {
        for (int column = 0; column < width; ++column) {
            const Rgb& rgb = topDown[row * width + column];
            texels.insert(texels.end(), {rgb[0], rgb[1], rgb[2], 255});
        }
    }
    return texels;
}

// Rows are padded to 4 bytes, and the info header is as long as image tools write it: the
// pixels start behind it, at the offset the file header gives.
TEST(BmpImage, ReadsPaddedRowsFromThePixelOffsetBehindEachInfoHeader) {
    for (const int infoHeaderSize : {40, 108, 124}) {
        for (const int width : {1, 2, 3, 4, 5, 30, 255}) {
            SCOPED_TRACE("info header " + std::to_string(infoHeaderSize) + " bytes, width " +
                         std::to_string(width));
            const int height = 3;
            const auto pixels = patterned(width, height);
            const GuardedBytes guarded(bmpBytes(width, height, pixels, infoHeaderSize));
            const auto image = decodeBmp(guarded.start, guarded.size);
            ASSERT_TRUE(image);
            EXPECT_EQ(image->width, width);
            EXPECT_EQ(image->height, height);
            EXPECT_EQ(image->rgba, texelsOf(width, height, pixels));
        }
    }
}

// A 24-bit file may carry a colour table (or anything) between the headers and the
// pixels; the offset says where the pixels are.
TEST(BmpImage, ReadsThePixelsFromTheOffsetTheFileHeaderGives) {
    const std::vector<Rgb> pixels = {red, green, blue, white, blue, red};
    auto bytes = bmpBytes(3, 2, pixels);
    bytes.insert(bytes.begin() + 54, 8, 0xaa);
    putInt32(bytes, 10, 54 + 8);
    const GuardedBytes guarded(bytes);
    const auto image = decodeBmp(guarded.start, guarded.size);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->rgba, texelsOf(3, 2, pixels));
}

// The file as ImageMagick writes it by default (fixtures/make_tool_fixture.sh): a
// 124-byte info header, pixels from byte 138, rows of 5 pixels padded to 16 bytes.
TEST(BmpImage, ReadsAFileWrittenByAnImageToolAsDrawn) {
    std::ifstream file(
        std::string(OSTAVEL_SOURCE_DIR) + "/tests/engine/fixtures/tool_written_5x3.bmp",
        std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 186u);
    ASSERT_EQ(bytes[14], 124) << "the info header size";
    ASSERT_EQ(bytes[10], 138) << "the pixel offset";
    const GuardedBytes guarded(bytes);
    const auto image = decodeBmp(guarded.start, guarded.size);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 5);
    EXPECT_EQ(image->height, 3);
    const Rgb black{0, 0, 0};
    const std::vector<Rgb> topDown = {
        red,           green,         blue,          white,           black,
        {10, 20, 30},  {40, 50, 60},  {70, 80, 90},  {100, 110, 120}, {130, 140, 150},
        {255, 255, 0}, {0, 255, 255}, {255, 0, 255}, {128, 128, 128}, {1, 2, 3},
    };
    EXPECT_EQ(image->rgba, texelsOf(5, 3, topDown));
}

// The reader wants every byte it reads and no more: the last row's padding may be cut
// off, its last pixel may not (that refusal is among the cases below).
TEST(BmpImage, ReadsAFileWhoseLastRowLacksItsPadding) {
    const std::vector<Rgb> pixels = {red, green, blue, white, blue, red};
    auto bytes = bmpBytes(3, 2, pixels);
    bytes.resize(bytes.size() - 3);
    const GuardedBytes guarded(bytes);
    const auto image = decodeBmp(guarded.start, guarded.size);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->rgba, texelsOf(3, 2, pixels));
}

TEST(BmpImage, RefusesFilesItCannotReadWithinTheirBytes) {
    const auto good = bmpBytes(4, 2, std::vector<Rgb>(8, white));
    std::vector<unsigned char> truncated(good.begin(), good.end() - 1);
    std::vector<unsigned char> headerOnly(good.begin(), good.begin() + 54);
    std::vector<unsigned char> shortHeader(good.begin(), good.begin() + 53);
    const auto padded = bmpBytes(3, 2, std::vector<Rgb>(6, white));
    std::vector<unsigned char> lastPixelCut(padded.begin(), padded.end() - 4);
    const auto largeHeader = bmpBytes(3, 2, std::vector<Rgb>(6, white), 124);
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"one pixel byte missing", truncated},
        {"headers without pixels", headerOnly},
        {"shorter than the headers", shortHeader},
        {"no bytes at all", {}},
        {"padded rows, the last pixel's last byte missing", lastPixelCut},
        {"zero width", withSize(good, 0, 2)},
        {"zero height", withSize(good, 4, 0)},
        {"negative width", withSize(good, -4, 2)},
        {"top-down bitmap (negative height)", withSize(good, 4, -2)},
        {"huge sides", withSize(good, 0x7fffffff, 0x7fffffff)},
        {"pixel count beyond 32 bits", withSize(good, 0x10000, 0x10001)},
        {"one side huge", withSize(good, 1, 0x7fffffff)},
        {"pixel offset 0", withField(good, 10, 0)},
        {"pixel offset inside the 40-byte info header", withField(good, 10, 53)},
        {"pixel offset inside the 124-byte info header", withField(largeHeader, 10, 137)},
        {"pixels one byte behind the end", withField(good, 10, 55)},
        {"pixel offset far beyond the file", withField(good, 10, 0x7fffffff)},
        {"largest pixel offset", withField(good, 10, -1)},
    };
    for (const auto& c : cases) {
        const GuardedBytes guarded(c.bytes);
        EXPECT_FALSE(decodeBmp(guarded.start, guarded.size)) << c.name;
    }
}

// Run-length, bit-field, JPEG and PNG pixels are no triples, whatever header carries them.
TEST(BmpImage, RefusesEveryCompression) {
    for (const int infoHeaderSize : {40, 108, 124}) {
        for (const std::int32_t compression : {1, 2, 3, 4, 5, 6, 0x100, -1}) {
            SCOPED_TRACE("info header " + std::to_string(infoHeaderSize) + " bytes, compression " +
                         std::to_string(compression));
            auto bytes = bmpBytes(4, 2, std::vector<Rgb>(8, white), infoHeaderSize);
            putInt32(bytes, 30, compression);
            const GuardedBytes guarded(bytes);
            EXPECT_FALSE(decodeBmp(guarded.start, guarded.size));
        }
    }
}

// Other info headers place their fields elsewhere (the 12-byte one holds 16-bit sides),
// so what the reader would take for width, height and bit count is not that.
TEST(BmpImage, RefusesInfoHeadersOfOtherSizes) {
    for (const std::int32_t infoHeaderSize : {0, 12, 16, 39, 41, 52, 56, 64, 107, 109, 123, 125}) {
        SCOPED_TRACE(infoHeaderSize);
        auto bytes = bmpBytes(4, 2, std::vector<Rgb>(8, white), 124);
        putInt32(bytes, 14, infoHeaderSize);
        const GuardedBytes guarded(bytes);
        EXPECT_FALSE(decodeBmp(guarded.start, guarded.size));
    }
}

// Only 24 bits a pixel are triples; any other bit count (a 32-bit file with its four
// bytes a pixel and enough of them) is refused instead of drawn garbled.
TEST(BmpImage, RefusesEveryBitCountButTwentyFour) {
    for (const unsigned bits : {0u, 1u, 4u, 8u, 16u, 32u, 48u, 64u, 24u + 256u}) {
        SCOPED_TRACE(bits);
        auto bytes = bmpBytes(4, 2, std::vector<Rgb>(8, white));
        bytes.resize(54 + 4 * 2 * 8);  // room for the pixels at any of these depths
        bytes[28] = bits & 0xff;
        bytes[29] = bits >> 8;
        const GuardedBytes guarded(bytes);
        EXPECT_FALSE(decodeBmp(guarded.start, guarded.size));
    }
}

TEST(BmpImage, ReadsAFileThatEndsRightAfterItsLastPixel) {
    const auto image = bmpBytes(4, 1, {red, green, blue, white});
    const GuardedBytes guarded(image);  // 54 + 12 bytes, no padding
    const auto decoded = decodeBmp(guarded.start, guarded.size);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->rgba[12], 255);
    EXPECT_EQ(decoded->rgba[13], 255);
    EXPECT_EQ(decoded->rgba[14], 255);
}

}  // namespace
