// Bad input gives an empty model or an empty group: never a crash, a hang or a read
// outside an array (run these under AddressSanitizer: OSTAVEL_SANITIZE=ON).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/fbx_kit/FbxAsciiReader.h"
#include "platform/fbx_kit/FbxBinaryReader.h"
#include "tests/fbx/FbxTestSupport.h"
#include "tools/fbx_writer/FbxOutRecord.h"
#include "tools/fbx_writer/FbxSceneRecords.h"

namespace {

// Feeds damaged or hostile FBX data to the importer and to the readers beneath it. Fixture files
// and generated binary files go through the whole import, where the resulting Model must be empty
// or have arrays that agree with its counts. Hand-built byte strings go straight to the binary,
// ASCII and number parsers, which must return false instead of allocating or recursing as the data
// asks. The small encoding helpers build on each other, so their byte offsets have to stay in step
// with the record layout.
struct BadCase {
    const char* fixture;
    int groupCount;  // 0: the import failed; 1: one mesh child whose group stays empty
};

// GoogleTest finds this by argument lookup and prints the fixture's name for a failing case, not
// the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.fixture;
}

class FbxBadFixtures : public testing::TestWithParam<BadCase> {};

TEST_P(FbxBadFixtures, GiveAnEmptyModelOrAnEmptyGroup) {
    const BadCase& c = GetParam();
    const Model model = loadQuietly(fixturePath(c.fixture));
    ASSERT_EQ(model.groupCount, c.groupCount);
    for (int i = 0; i < model.groupCount; ++i) {
        EXPECT_EQ(model.vertexCounts[i], 0);
        EXPECT_TRUE(model.positions[i].empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, FbxBadFixtures,
    testing::Values(BadCase{"index_outside_points.fbx", 1}, BadCase{"index_outside_normals.fbx", 1},
                    BadCase{"index_outside_uvs.fbx", 1}, BadCase{"fractional_index.fbx", 1},
                    BadCase{"no_uv_element.fbx", 1}, BadCase{"no_layer.fbx", 1},
                    BadCase{"unclosed_brace.fbx", 0}, BadCase{"unterminated_text.fbx", 0},
                    BadCase{"fbx7_scene.fbx", 0}, BadCase{"not_fbx.fbx", 0},
                    BadCase{"empty_file.fbx", 0}),
    [](const testing::TestParamInfo<BadCase>& info) {
        // Test names may hold only letters, digits and underscores, so the name is cut at the dot:
        // "no_layer.fbx" becomes "no_layer".
        std::string name = info.param.fixture;
        return name.substr(0, name.find('.'));
    });

TEST(FbxBadInput, DirectoryInsteadOfAFileGivesNoGroups) {
    EXPECT_EQ(loadQuietly(fixturePath("")).groupCount, 0);
}

FbxNodeDesc triangle() {
    FbxNodeDesc node;
    node.name = "Tri";
    node.vertices = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // The last corner of a polygon is stored as its bitwise complement: -3 is ~2, so this is one
    // triangle of the points 0, 1 and 2.
    node.polygonVertexIndex = {0, 1, -3};
    node.normals = {0, 0, 1, 0, 0, 1, 0, 0, 1};
    node.uvs = {0, 0, 1, 0, 0, 1};
    return node;
}

std::string binaryFile(bool compressed) {
    FbxNodeDesc lamp;
    lamp.name = "Lamp";
    lamp.kind = FbxNodeKind::Light;
    // The light between the two triangles counts as a group as well, which is why an intact file
    // gives three groups and the second triangle is group 2.
    return encodeFbxBinary(buildFbxSceneRecords({triangle(), lamp, triangle()}), 6100, compressed);
}

// Damage may change how many vertices a group has, but not the ratio: 3 position values, 3 normal
// values and 2 texture coordinates for each. A failed ASSERT leaves only this helper, not the
// calling test.
void expectConsistentArrays(const Model& model) {
    for (int i = 0; i < model.groupCount; ++i) {
        const auto count = static_cast<std::size_t>(model.vertexCounts[i]);
        ASSERT_EQ(model.positions[i].size(), 3 * count);
        ASSERT_EQ(model.normals[i].size(), 3 * count);
        ASSERT_EQ(model.texCoords[i].size(), 2 * count);
    }
}

class FbxBinaryDamage : public testing::TestWithParam<bool> {};

TEST_P(FbxBinaryDamage, EveryTruncationGivesNothingOrTheWholeModel) {
    const std::string whole = binaryFile(GetParam());
    const Model full = importBytes(whole);
    ASSERT_EQ(full.groupCount, 3);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const Model cut = importBytes(whole.substr(0, length));
        // One or two groups would mean that a partly read file was imported. A cut near the end
        // may still give the whole model, and then its last group must match the intact one.
        ASSERT_TRUE(cut.groupCount == 0 || cut.groupCount == 3) << "length " << length;
        if (cut.groupCount == 3) {
            ASSERT_EQ(cut.positions[2], full.positions[2]) << "length " << length;
        }
    }
}

TEST_P(FbxBinaryDamage, EveryFlippedByteKeepsTheGroupArraysConsistent) {
    const std::string whole = binaryFile(GetParam());
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        // Inverts all eight bits, so the byte is certain to change: 0x17 becomes 0xe8.
        damaged[at] = static_cast<char>(~damaged[at]);
        const Model model = importBytes(damaged);
        ASSERT_LE(model.groupCount, 3) << "byte " << at;
        expectConsistentArrays(model);
    }
}

INSTANTIATE_TEST_SUITE_P(PlainAndCompressed, FbxBinaryDamage, testing::Bool());

TEST(FbxBadInput, BinaryVersion7500IsRefusedWithAClearReason) {
    std::string bytes = binaryFile(false);
    // The version follows the 23-byte signature, low byte first. 7500 is 0x1d4c, so 0x4c and 0x1d
    // are written; the two upper bytes are already 0 from 6100.
    bytes[23] = static_cast<char>(7500 & 0xff);
    bytes[24] = static_cast<char>(7500 >> 8);
    FbxDocument document;
    std::string error;
    EXPECT_FALSE(readFbxDocument(bytes, document, error));
    EXPECT_NE(error.find("7500"), std::string::npos) << error;
    EXPECT_EQ(importBytes(bytes).groupCount, 0);
}

// Writes the low byte first: 6100, or 0x17d4, becomes d4 17 00 00.
std::string little(std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
}

std::string binaryHeader() {
    // The explicit length is needed because the signature contains NUL bytes, where a plain
    // conversion to std::string would stop. With the version the header is 27 bytes long.
    return std::string("Kaydara FBX Binary  \0\x1a\0", 23) + little(6100);
}

// A binary document of one record "Vertices" holding one array value.
std::string oneArrayDocument(std::uint32_t count, std::uint32_t encoding,
                             const std::string& stored) {
    const std::string value = "d" + little(count) + little(encoding) +
                              little(static_cast<std::uint32_t>(stored.size())) + stored;
    const std::string name = "Vertices";
    // The end is an offset from the start of the file: 27 header bytes, 13 for three 4-byte fields
    // and the name length, then name and value. For one stored double that is 27 + 13 + 8 + 21 =
    // 69. The 13 zero bytes after it close the top-level list.
    const std::size_t end = 27 + 13 + name.size() + value.size();
    return binaryHeader() + little(static_cast<std::uint32_t>(end)) + little(1) +
           little(static_cast<std::uint32_t>(value.size())) + static_cast<char>(name.size()) +
           name + value + std::string(13, '\0');
}

TEST(FbxBadInput, ArrayCountsBeyondTheirBytesAreRefused) {
    FbxDocument document;
    std::string error;
    // A correct document has to pass first; otherwise the refusals below could come from a mistake
    // in oneArrayDocument.
    ASSERT_TRUE(readFbxBinary(oneArrayDocument(1, 0, std::string(8, '\0')), document, error))
        << error;
    EXPECT_FALSE(
        readFbxBinary(oneArrayDocument(0xffffffffu, 0, std::string(8, '\0')), document, error));
    // Deflate cannot expand 16 bytes to 32 GiB: refused before any allocation.
    EXPECT_FALSE(
        readFbxBinary(oneArrayDocument(0xffffffffu, 1, std::string(16, 'x')), document, error));
    // The count of 2 is plausible for 13 stored bytes, so this refusal has to come from the
    // decompression itself.
    EXPECT_FALSE(readFbxBinary(oneArrayDocument(2, 1, "not zlib data"), document, error));
}

TEST(FbxBadInput, HostileNestingIsRefusedNotRecursedInto) {
    std::string ascii;
    for (int i = 0; i < 100000; ++i) {
        ascii += "a: {\n";
    }
    FbxRecord root;
    std::string error;
    EXPECT_FALSE(readFbxAscii(ascii, root, error));

    // Binary: 100000 records each nested in the one before, all ending at the file's end.
    const int depth = 100000;
    // A record here takes 14 bytes: three 4-byte fields, a name length and a one-letter name. The
    // file is thus 27 + 1400000 bytes long.
    const auto size = static_cast<std::uint32_t>(27 + depth * 14);
    std::string binary = binaryHeader();
    for (int i = 0; i < depth; ++i) {
        // With no values, whatever follows the name up to the record's end is its child. The
        // literals stay apart because "\x01a" would be read as the single byte 0x1a.
        binary += little(size) + little(0) + little(0) + "\x01" + "a";
    }
    FbxDocument document;
    EXPECT_FALSE(readFbxBinary(binary, document, error));
}

struct NumberCase {
    const char* token;
    double value;  // NaN: expect NaN
};

void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << c.token;
}

class FbxAsciiNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(FbxAsciiNumbers, ParseIncludingWindowsSpellings) {
    double value = 0;
    ASSERT_TRUE(parseFbxAsciiNumber(GetParam().token, value));
    // NaN compares unequal even to itself, so EXPECT_EQ could not check these cases.
    if (std::isnan(GetParam().value)) {
        EXPECT_TRUE(std::isnan(value));
    } else {
        EXPECT_EQ(value, GetParam().value);
    }
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Numbers beyond the range of a double are accepted: 1e400 becomes infinity and 1e-400 becomes 0.
// The sign of a NaN is not checked.
INSTANTIATE_TEST_SUITE_P(Tokens, FbxAsciiNumbers,
                         testing::Values(NumberCase{"42", 42}, NumberCase{"-0.5", -0.5},
                                         NumberCase{"+2.5E-1", 0.25}, NumberCase{"1e400", kInf},
                                         NumberCase{"-1e400", -kInf}, NumberCase{"1e-400", 0},
                                         NumberCase{"1.#INF", kInf}, NumberCase{"-1.#INF00", -kInf},
                                         NumberCase{"1.#IND", kNaN}, NumberCase{"-1.#IND00", kNaN},
                                         NumberCase{"1.#NAN", kNaN}, NumberCase{"1.#QNAN", kNaN}));

TEST(FbxAsciiNumbers, BareWordsAreNoNumbers) {
    double value = 0;
    // "12abc" and "0x10" begin like numbers, and strtod would give 12 and 16 for them. The parser
    // must take the whole token as a decimal number or refuse it.
    for (const char* word : {"Y", "", "+", "1.#", "1.#XYZ", "12abc", "0x10"}) {
        EXPECT_FALSE(parseFbxAsciiNumber(word, value)) << word;
    }
}

}  // namespace
