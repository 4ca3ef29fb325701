// The texture files' reader: what it takes from a file, and that it never reads past
// the end of the bytes it is given, whatever the header claims.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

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

std::vector<unsigned char> withSize(std::vector<unsigned char> bytes, std::int32_t width,
                                    std::int32_t height) {
    putInt32(bytes, 18, width);
    putInt32(bytes, 22, height);
    return bytes;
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

TEST(BmpImage, ReadsOneRunFromByte54WithoutSkippingPaddingOrHonouringTheOffset) {
    // Width 3: each file row holds 9 pixel bytes and 3 bytes of padding.
    auto bytes = bmpBytes(3, 2, {red, red, red, blue, blue, blue});
    putInt32(bytes, 10, 200);  // a pixel-data offset the reader does not look at
    const GuardedBytes guarded(bytes);
    const auto image = decodeBmp(guarded.start, guarded.size);
    ASSERT_TRUE(image);
    // Bottom row blue, then the row padding read as the fourth pixel's bytes.
    const unsigned char* fourth = &image->rgba[4 * 3];
    EXPECT_EQ(fourth[0], 0);
    EXPECT_EQ(fourth[1], 0);
    EXPECT_EQ(fourth[2], 0) << "the padding comes out as a black texel";
    EXPECT_EQ(image->rgba[0], 0);
    EXPECT_EQ(image->rgba[2], 255) << "the first texel is the file's first, blue, pixel";
}

TEST(BmpImage, RefusesFilesItCannotReadWithinTheirBytes) {
    const auto good = bmpBytes(4, 2, std::vector<Rgb>(8, white));
    std::vector<unsigned char> truncated(good.begin(), good.end() - 1);
    std::vector<unsigned char> headerOnly(good.begin(), good.begin() + 54);
    std::vector<unsigned char> shortHeader(good.begin(), good.begin() + 53);
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"one pixel byte missing", truncated},
        {"headers without pixels", headerOnly},
        {"shorter than the headers", shortHeader},
        {"no bytes at all", {}},
        {"zero width", withSize(good, 0, 2)},
        {"zero height", withSize(good, 4, 0)},
        {"negative width", withSize(good, -4, 2)},
        {"top-down bitmap (negative height)", withSize(good, 4, -2)},
        {"huge sides", withSize(good, 0x7fffffff, 0x7fffffff)},
        {"pixel count beyond 32 bits", withSize(good, 0x10000, 0x10001)},
        {"one side huge", withSize(good, 1, 0x7fffffff)},
    };
    for (const auto& c : cases) {
        const GuardedBytes guarded(c.bytes);
        EXPECT_FALSE(decodeBmp(guarded.start, guarded.size)) << c.name;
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
