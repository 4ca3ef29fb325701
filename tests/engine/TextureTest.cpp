// BMP textures in a real GL: the texels that reach the GL, the console lines, the
// failure ending (a GL name without an image), the filter tables and the release.
#include <GL/glew.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

#include "engine/Texture.h"
#include "tests/support/BmpFile.h"
#include "tests/support/GlWindow.h"

namespace {

using gltest::Rgb;
using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

// Runs Texture against a live GL context. The tests write a BMP into the temporary folder, build a
// Texture on its path, load it with both console streams captured, and then check the printed
// lines and the GL state. The fixture keeps the paths written and deletes those files before the
// base class tears down. The query helpers read whichever texture is bound to GL_TEXTURE_2D, so a
// test must bind the one it means first, or check that load() or a filter setter left it bound.
class TextureGl : public gltest::GlTest {
  protected:
    // The name comes from the running test, so a second call in one test overwrites the first
    // file. A texture must therefore be loaded before the next call, as the loop over zeroWidth
    // and huge does. The path is then listed twice, and TearDown ignores the second, failing
    // remove.
    std::string fileWith(const std::vector<unsigned char>& bytes) {
        const std::string path = testing::TempDir() + "texture_test_" +
                                 testing::UnitTest::GetInstance()->current_test_info()->name() +
                                 ".bmp";
        gltest::writeFile(path, bytes);
        written.push_back(path);
        return path;
    }
    void TearDown() override {
        for (const auto& path : written)
            std::remove(path.c_str());
        GlTest::TearDown();
    }

    std::vector<std::string> written;
};

struct Output {
    std::string out;
    std::string err;
};

Output loadCapturing(Texture& texture) {
    CaptureStdout();
    CaptureStderr();
    texture.load();
    return {GetCapturedStdout(), GetCapturedStderr()};
}

// Starts at -1 because GL leaves the variable alone when a query fails. That keeps an error apart
// from 0, which means the level has no image.
GLint levelWidth(int level) {
    GLint width = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
    return width;
}

GLint parameter(GLenum name) {
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}

TEST_F(TextureGl, LoadsA4By2BitmapWithRedAtTheOrigin) {
    // The grey has three different channels, so a wrong byte order shows: with red and blue
    // swapped, as a BMP stores them, it would read 199, 99, 9.
    const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, grey{9, 99, 199};
    // File pixels bottom row first: red, green, blue, grey.
    const std::string path =
        fileWith(gltest::bmpBytes(4, 2, {grey, grey, grey, grey, red, green, blue, grey}));
    Texture texture(path.c_str(), GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT);
    const Output output = loadCapturing(texture);
    EXPECT_EQ(output.out, "Textur geladen: " + path + "\n");
    EXPECT_EQ(output.err, "");
    ASSERT_NE(texture.id, 0u);

    // Binds explicitly, so the texel checks do not depend on what load() leaves bound.
    glBindTexture(GL_TEXTURE_2D, texture.id);
    unsigned char texels[4 * 2 * 4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    // The second row of the list given to bmpBytes is the bottom of the picture, and it has to
    // arrive as texel row 0. Each pixel gains an alpha of 255, which the 24-bit file does not
    // hold.
    const unsigned char expectedFirstRow[16] = {255, 0, 0,   255, 0, 255, 0,   255,
                                                0,   0, 255, 255, 9, 99,  199, 255};
    EXPECT_TRUE(std::equal(expectedFirstRow, expectedFirstRow + 16, texels))
        << "texture coordinate (0, 0) is the file's first pixel";
    EXPECT_EQ(levelWidth(0), 4);
    EXPECT_EQ(levelWidth(1), 2) << "the mipmap chain is built";
    // Each level halves both sides and stops at 1: 4 by 2, then 2 by 1, then 1 by 1.
    EXPECT_EQ(levelWidth(2), 1);
    EXPECT_EQ(parameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_EQ(parameter(GL_TEXTURE_WRAP_S), GL_REPEAT);
    EXPECT_TRUE(gltest::takeGlErrors().empty());
}

// What image tools write: a 124-byte info header, so the pixels start at byte 138, and
// rows of 3 pixels padded to 12 bytes. The GL gets the picture as drawn.
TEST_F(TextureGl, LoadsAPaddedBitmapWithALargeInfoHeaderAsDrawn) {
    const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, grey{9, 99, 199};
    const std::string path =
        fileWith(gltest::bmpBytes(3, 2, {grey, blue, green, red, green, blue}, 124));
    Texture texture(path.c_str(), GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT);
    const Output output = loadCapturing(texture);
    EXPECT_EQ(output.out, "Textur geladen: " + path + "\n");
    EXPECT_EQ(output.err, "");

    glBindTexture(GL_TEXTURE_2D, texture.id);
    unsigned char texels[3 * 2 * 4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    // Three pixels take 9 bytes, but the next row starts at byte 12. A reader stepping by 9 would
    // take the padding for the start of the top row, and the grey texel would come out wrong.
    const unsigned char expected[] = {255, 0,  0,   255, 0, 255, 0,   255, 0, 0,   255, 255,
                                      9,   99, 199, 255, 0, 0,   255, 255, 0, 255, 0,   255};
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), texels))
        << "bottom row red, green, blue; top row grey, blue, green";
    // A width of 3 is no power of two; the image must keep it and not be scaled to 2 or 4.
    EXPECT_EQ(levelWidth(0), 3);
    EXPECT_TRUE(gltest::takeGlErrors().empty());
}

TEST_F(TextureGl, TexturesADrawnQuadWithTheFilesPixels) {
    const std::string path = fileWith(gltest::bmpBytes(4, 4, std::vector<Rgb>(16, Rgb{255, 0, 0})));
    Texture texture(path.c_str(), GL_NEAREST, GL_NEAREST, GL_CLAMP, GL_CLAMP);
    loadCapturing(texture);
    texture.bind();
    // The quad spans the lower left quarter of clip space, from (-1, -1) to (0, 0), and the pixel
    // read at (10, 10) has to fall inside it.
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(-1, -1);
    glTexCoord2f(1, 0);
    glVertex2f(0, -1);
    glTexCoord2f(1, 1);
    glVertex2f(0, 0);
    glTexCoord2f(0, 1);
    glVertex2f(-1, 0);
    glEnd();
    const gltest::Rgba pixel = gltest::readPixel(10, 10);
    EXPECT_EQ(pixel[0], 255);
    // A quad drawn without the texture in GL's default white would also have red 255; only the
    // zero green and blue prove that the file's pixels were used.
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(pixel[2], 0);
}

TEST_F(TextureGl, FailuresLeaveANameWithoutAnImageAndOneLineOnStandardError) {
    const auto good = gltest::bmpBytes(4, 2, std::vector<Rgb>(8, Rgb{1, 2, 3}));
    // The 4 by 2 bitmap has 12-byte rows without padding, so dropping 3 bytes removes exactly the
    // last pixel while the header still promises it.
    const std::vector<unsigned char> truncated(good.begin(), good.end() - 3);
    auto zeroWidth = good;
    // Bytes 18 to 21 hold the width, low byte first. Clearing the low byte of 4 makes it 0.
    zeroWidth[18] = 0;
    auto huge = good;
    // Covers width (18 to 21) and height (22 to 25). Bytes 21 and 25 are the high ones and get
    // 0x7f, so both sides become 0x7fffffff, the largest positive 32-bit value, and a size
    // computed from them in 32 bits would overflow.
    for (int i = 18; i < 26; ++i)
        huge[i] = i % 4 == 1 ? 0x7f : 0xff;
    const std::string missing = testing::TempDir() + "no_such_texture.bmp";
    // Removes a file that an earlier run may have left, since the case needs the path to lead
    // nowhere.
    std::remove(missing.c_str());

    const std::string truncatedPath = fileWith(truncated);
    struct Case {
        const char* name;
        std::string path;
        bool hasPath;
        std::string expectedError;
    };
    const Case cases[] = {
        {"missing file", missing, true, "Texturdateien konnten nicht geöffnet werden\n"},
        {"no path", "", false, "Texturdatei nicht vorhanden: \n"},
        {"truncated pixels", truncatedPath, true,
         "Texturdatei fehlerhaft: " + truncatedPath + "\n"},
    };
    for (const auto& c : cases) {
        // The two filters differ and so do the two wrap modes, so swapped arguments would show
        // below. Magnification comes before minification, and S before T.
        Texture texture(c.hasPath ? c.path.c_str() : nullptr, GL_NEAREST, GL_LINEAR, GL_CLAMP,
                        GL_REPEAT);
        const Output output = loadCapturing(texture);
        EXPECT_EQ(output.out, "") << c.name;
        EXPECT_EQ(output.err, c.expectedError) << c.name;
        ASSERT_NE(texture.id, 0u) << c.name;
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        // This comes before the level and parameter checks because those query the bound texture;
        // it also pins down that a failed load still leaves its name bound.
        EXPECT_EQ(static_cast<GLuint>(bound), texture.id) << c.name;
        EXPECT_EQ(levelWidth(0), 0) << c.name << ": no image";
        EXPECT_EQ(parameter(GL_TEXTURE_MAG_FILTER), GL_NEAREST) << c.name;
        EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR) << c.name;
        EXPECT_EQ(parameter(GL_TEXTURE_WRAP_S), GL_CLAMP) << c.name;
        EXPECT_EQ(parameter(GL_TEXTURE_WRAP_T), GL_REPEAT) << c.name;
    }
    for (const auto& bytes : {zeroWidth, huge}) {
        const std::string path = fileWith(bytes);
        Texture texture(path.c_str(), GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT);
        const Output output = loadCapturing(texture);
        EXPECT_EQ(output.out, "");
        EXPECT_EQ(output.err, "Texturdatei fehlerhaft: " + path + "\n");
        EXPECT_EQ(levelWidth(0), 0);
    }
    EXPECT_TRUE(gltest::takeGlErrors().empty());
}

// What opens but is no texture file: a FIFO without a writer and a directory count as
// missing, at once; a file above the bound (a good bitmap followed by a sparse tail, or
// a sparse 64 GB file), a 32-bit bitmap and a compressed one (bit fields behind a
// 124-byte info header) are refused as bad files, without the allocation for the whole
// file.
TEST_F(TextureGl, FilesThatAreNoTexturesAreRefusedWithoutBlockingOrAllocating) {
    // mkfifo and mkdir fail on an existing name, so the process id keeps these paths apart from
    // those of another run.
    const std::string base = fileWith({}) + "." + std::to_string(getpid());
    const auto scratch = [this, &base](const std::string& suffix,
                                       const std::vector<unsigned char>& bytes) {
        const std::string path = base + suffix;
        gltest::writeFile(path, bytes);
        written.push_back(path);
        return path;
    };
    // Opening a FIFO for reading normally waits for a writer. None ever comes here, so a plain
    // blocking open would hang the test.
    const std::string fifo = base + ".fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    written.push_back(fifo);
    const std::string folder = base + ".folder";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const std::string overBound =
        scratch(".over", gltest::bmpBytes(4, 2, std::vector<Rgb>(8, Rgb{})));
    // Growing the file leaves the good bitmap at its start and adds a hole of zeros. At one byte
    // over the bound, the size alone is what makes it unacceptable.
    ASSERT_EQ(truncate(overBound.c_str(), Texture::maxFileBytes + 1), 0);
    const std::string sparse64G = scratch(".64G", {});
    // The shift is done in 64 bits because 64 GiB is 2 to the power 36. Cut to 32 bits that size
    // would be 0, so a narrowed length would look like an empty file.
    ASSERT_EQ(truncate(sparse64G.c_str(), std::uint64_t{64} << 30), 0);
    auto bytes32 = gltest::bmpBytes(4, 2, std::vector<Rgb>(8, Rgb{}));
    // Byte 28 is the low byte of the bits per pixel. The file is then extended to 54 + 32 = 86
    // bytes, enough for eight 4-byte pixels, so that it cannot be refused as truncated instead.
    bytes32[28] = 32;
    bytes32.resize(54 + 4 * 2 * 4);
    const std::string thirtyTwoBits = scratch(".32", bytes32);
    auto bitFields = gltest::bmpBytes(4, 2, std::vector<Rgb>(8, Rgb{}), 124);
    // Byte 30 is the low byte of the compression field, where 3 means bit fields. The depth stays
    // at 24 bits, so this field is the only thing changed.
    bitFields[30] = 3;
    const std::string compressed = scratch(".bitfields", bitFields);

    const std::string cannotOpen = "Texturdateien konnten nicht geöffnet werden\n";
    const std::pair<std::string, std::string> cases[] = {
        {fifo, cannotOpen},
        {folder, cannotOpen},
        {overBound, "Texturdatei fehlerhaft: " + overBound + "\n"},
        {sparse64G, "Texturdatei fehlerhaft: " + sparse64G + "\n"},
        {thirtyTwoBits, "Texturdatei fehlerhaft: " + thirtyTwoBits + "\n"},
        {compressed, "Texturdatei fehlerhaft: " + compressed + "\n"},
    };
    for (const auto& [path, error] : cases) {
        SCOPED_TRACE(path);
        Texture texture(path.c_str(), GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT);
        const Output output = loadCapturing(texture);
        EXPECT_EQ(output.out, "");
        EXPECT_EQ(output.err, error);
        ASSERT_NE(texture.id, 0u);
        EXPECT_EQ(levelWidth(0), 0);
    }
    rmdir(folder.c_str());
    EXPECT_TRUE(gltest::takeGlErrors().empty());
}

// One row of the tables: mipmapped picks setMipmapMode or setFilter, and mode is its argument. A 0
// in either filter column means the setter must leave the start value, which works because no GL
// filter constant is 0.
struct FilterCase {
    bool mipmapped;
    int mode;
    GLint minification;  // 0: unchanged
    GLint magnification;
};

TEST_F(TextureGl, FilterAndMipmapModesFollowTheirTables) {
    const FilterCase cases[] = {
        {false, 0, GL_LINEAR, GL_LINEAR},
        {false, 1, GL_NEAREST, GL_NEAREST},
        {false, 2, 0, 0},
        {false, -1, 0, 0},
        {true, 0, GL_LINEAR, GL_LINEAR},
        {true, 1, GL_NEAREST_MIPMAP_LINEAR, GL_NEAREST},
        {true, 2, GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST},
        {true, 3, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR},
        {true, 4, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR},
        {true, 5, 0, 0},
        {true, 7, 0, 0},
        {true, -1, 0, 0},
    };
    const std::string path = fileWith(gltest::bmpBytes(4, 4, std::vector<Rgb>(16, Rgb{})));
    Texture texture(path.c_str(), GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT);
    Texture other(path.c_str(), GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT);
    loadCapturing(texture);
    loadCapturing(other);
    for (const auto& c : cases) {
        // A start that no table entry gives, so that "unchanged" shows.
        glBindTexture(GL_TEXTURE_2D, texture.id);
        // Mipmap mode 2 sets this minification too, but together with GL_NEAREST magnification. It
        // is the pair with GL_LINEAR that no row produces.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // With the other texture bound, a setter that forgot to bind its own would change this
        // one, and the checks after the loop would fail.
        glBindTexture(GL_TEXTURE_2D, other.id);

        if (c.mipmapped) {
            texture.setMipmapMode(c.mode);
        } else {
            texture.setFilter(c.mode);
        }
        const std::string name =
            (c.mipmapped ? "mipmap mode " : "filter ") + std::to_string(c.mode);
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(static_cast<GLuint>(bound), texture.id) << name << " leaves the texture bound";
        EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER),
                  c.minification ? c.minification : GL_NEAREST_MIPMAP_NEAREST)
            << name;
        EXPECT_EQ(parameter(GL_TEXTURE_MAG_FILTER), c.magnification ? c.magnification : GL_LINEAR)
            << name;
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << name << " does not enable texturing";
    }
    glBindTexture(GL_TEXTURE_2D, other.id);
    EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR) << "the other texture is untouched";
    EXPECT_EQ(parameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_TRUE(gltest::takeGlErrors().empty());
}

TEST_F(TextureGl, TheLastOwnerReleasesTheGlTexture) {
    const std::string path = fileWith(gltest::bmpBytes(4, 2, std::vector<Rgb>(8, Rgb{})));
    auto texture =
        std::make_shared<Texture>(path.c_str(), GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT);
    loadCapturing(*texture);
    // The name is copied because the Texture object no longer exists when it is checked the second
    // time.
    const GLuint id = texture->id;
    auto sharedByAModel = texture;
    // One owner remains after this reset, so the destructor has not run and the name must still be
    // a texture. The second reset drops the last owner and has to free it.
    texture.reset();
    EXPECT_TRUE(glIsTexture(id));
    sharedByAModel.reset();
    EXPECT_FALSE(glIsTexture(id));
}

}  // namespace
