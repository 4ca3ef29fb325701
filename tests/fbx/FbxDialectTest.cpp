// The dialects real exporters write, each shown by a small fixture of its own, and the
// limits that keep a hostile model file from hanging the game or exhausting memory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <string>

#include "platform/fbx_kit/FbxBinaryReader.h"
#include "platform/fbx_kit/FbxKit.h"
#include "tests/fbx/FbxChainDocument.h"
#include "tests/fbx/FbxTestSupport.h"

namespace {

// The parameter is the name of a fixture file, so each listed file becomes a test of its own and a
// failure names the dialect that broke.
class FbxDialects : public testing::TestWithParam<const char*> {};

// Every dialect fixture holds the scene of translated.fbx: one triangle moved by
// (10, 0, 0) whose control point 0 is (1, 2, 3) with normal (0, 1, 0).
TEST_P(FbxDialects, GiveTheTranslatedTriangle) {
    // The whole game import runs here, so file reader, scene builder and group import must all
    // accept the dialect.
    const Model model = loadQuietly(fixturePath(GetParam()));
    ASSERT_EQ(model.groupCount, 1);
    // Stops the test before the lookups below, which index the group's float array without a
    // bounds check.
    ASSERT_EQ(model.vertexCounts[0], 3);
    expectNear(vertexPosition(model, 0, 0), {11, 2, 3});
    expectNear(vertexPosition(model, 0, 2), {11, 0, 0});
    // Normals are moved as points with w = 1, as the game always did.
    expectNear(vertexNormal(model, 0, 0), {10, 1, 0});
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FbxDialects,
                         testing::Values("continued_array.fbx", "value_next_line.fbx",
                                         "binary_name_class.fbx", "big_endian.fbx"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter name, so the part from the dot on is cut:
                             // "big_endian.fbx" gives "big_endian".
                             const std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// Red differs from the default diffuse of 0.8 grey, so a material whose connection was lost
// because its name was misread cannot pass unnoticed.
TEST(FbxDialect, BinaryNamesConnectTheirMaterialInEitherByteOrder) {
    for (const char* fixture : {"binary_name_class.fbx", "big_endian.fbx"}) {
        const Model model = loadQuietly(fixturePath(fixture));
        ASSERT_EQ(model.groupCount, 1) << fixture;
        EXPECT_EQ(model.diffuse[0], (Colour{1, 0, 0, 1})) << fixture;
    }
}

// Goes through the importer itself, because the node's name is read from the scene tree. The
// expected name keeps its "Model::" prefix and has real quote characters around Moved.
TEST(FbxDialect, QuotedNamesSpellTheirQuotes) {
    KFbxSdkManager manager;
    KFbxImporter* importer = KFbxImporter::Create(&manager, "");
    KFbxScene* scene = KFbxScene::Create(&manager, "");
    ASSERT_TRUE(importer->Initialize(fixturePath("value_next_line.fbx").c_str()));
    ASSERT_TRUE(importer->Import(scene)) << importer->GetLastErrorString();
    ASSERT_EQ(scene->GetRootNode()->GetChildCount(), 1);
    EXPECT_STREQ(scene->GetRootNode()->GetChild(0)->GetName(), "Model::The \"Moved\" one");
}

// Gives the place of the node's own origin in world space. With w = 1 the product picks up the
// translation row of the matrix; with w = 0 it would be dropped and each node would seem to lie at
// zero.
KFbxVector4 worldOrigin(KFbxNode* node) {
    return transformPoint(getGlobalDefaultTransform(node), KFbxVector4(0, 0, 0, 1));
}

// Checks the file twice: first as the groups the game sees, then as the scene tree, since a node
// below a root child gets no group and can only be examined there.
TEST(FbxDialect, Fbx5ModelsAtTheTopLevelFollowTheirChildrenLists) {
    const Model model = loadQuietly(fixturePath("fbx5_children.fbx"));
    ASSERT_EQ(model.groupCount, 2);  // Parent and Lamp; Child is below Parent
    ASSERT_EQ(model.vertexCounts[0], 3);
    EXPECT_EQ(model.vertexCounts[1], 0);
    expectNear(vertexPosition(model, 0, 0), {11, 2, 3});
    // Texture coordinates take two floats per vertex, so index 2 is the first coordinate of vertex
    // 1.
    EXPECT_EQ(model.texCoords[0][2], 1.0f);
    EXPECT_EQ(model.ambient[0], (Colour{0.5f, 0, 0, 0.75f}));
    EXPECT_EQ(model.diffuse[0], (Colour{1, 0, 0, 0.75f}));
    EXPECT_EQ(model.shininess[0], 2.0f);

    KFbxSdkManager manager;
    KFbxImporter* importer = KFbxImporter::Create(&manager, "");
    KFbxScene* scene = KFbxScene::Create(&manager, "");
    ASSERT_TRUE(importer->Initialize(fixturePath("fbx5_children.fbx").c_str()));
    ASSERT_TRUE(importer->Import(scene)) << importer->GetLastErrorString();
    KFbxNode* parent = scene->GetRootNode()->GetChild(0);
    ASSERT_EQ(parent->GetChildCount(), 1);
    KFbxNode* child = parent->GetChild(0);
    EXPECT_STREQ(child->GetName(), "Model::Child");
    // Child has a mesh of its own, yet the model above holds just two groups: geometry below a
    // root child is not imported.
    ASSERT_NE(child->GetMesh(), nullptr);
    // The origin is carried through Child's transform and then Parent's, so (10, 5, 0) is the
    // combined placement, not Child's local one.
    const KFbxVector4 origin = worldOrigin(child);
    EXPECT_EQ(origin[0], 10);
    EXPECT_EQ(origin[1], 5);
    EXPECT_EQ(origin[2], 0);
}

TEST(FbxDialect, Fbx50RootModelStandsForTheSceneRoot) {
    const Model model = loadQuietly(fixturePath("fbx5_fbx_root.fbx"));
    ASSERT_EQ(model.groupCount, 1);  // "Tri", not the empty "Fbx_Root" above it
    ASSERT_EQ(model.vertexCounts[0], 3);
    expectNear(vertexPosition(model, 0, 0), {11, 2, 3});
}

// 5.0 exporters write their axis conversion into Fbx_Root: its children stay the
// root children the game imports, but they lie in the exporter's world space.
class Fbx50RotatedRoot : public testing::TestWithParam<const char*> {};

TEST_P(Fbx50RotatedRoot, ChildrenTakeTheRootModelsTransform) {
    const Model model = loadQuietly(fixturePath(GetParam()));
    ASSERT_EQ(model.groupCount, 1);  // "Tri", below Fbx_Root
    ASSERT_EQ(model.vertexCounts[0], 3);
    // (1, 2, 3) moved to (11, 2, 3), scaled by 2.54, turned -90 degrees about X.
    expectNear(vertexPosition(model, 0, 0), {27.94f, 7.62f, -5.08f});
    // (1, 0, 0) moves to (11, 0, 0) and scales to (27.94, 0, 0). It lies on the X axis, so the
    // turn leaves it there.
    expectNear(vertexPosition(model, 0, 2), {27.94f, 0, 0});
    // The normal goes the same way as a point: (0, 1, 0) moves to (10, 1, 0), scales to (25.4,
    // 2.54, 0) and turns to (25.4, 0, -2.54).
    expectNear(vertexNormal(model, 0, 0), {25.4f, 0, -2.54f});
}

INSTANTIATE_TEST_SUITE_P(AsciiAndBinary, Fbx50RotatedRoot,
                         testing::Values("fbx5_root_rotated_scaled.fbx",
                                         "fbx5_root_rotated_scaled_binary.fbx"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // The label comes from the position in the list above, so the ASCII
                             // fixture must stay first or the two names would be swapped.
                             return std::string(info.index == 0 ? "ascii" : "binary");
                         });

// At this depth, code that makes a nested call per level could exhaust the call stack, so both
// reading and building must cope with long chains. The walk below is a loop for the same reason.
TEST(FbxDialect, LongChainOfNestedNodesIsBuiltWhole) {
    const int length = 100000;
    FbxDocument document;
    std::string error;
    ASSERT_TRUE(readFbxDocument(fbxChainDocument(length), document, error)) << error;
    KFbxScene scene("");
    ASSERT_TRUE(buildFbxScene(document, scene, error)) << error;
    KFbxNode* node = scene.GetRootNode();
    int depth = 0;
    // Ends at the first node without exactly one child, so a chain that was cut short or branched
    // gives a smaller depth than length.
    while (node->GetChildCount() == 1) {
        node = node->GetChild(0);
        ++depth;
    }
    EXPECT_EQ(depth, length);
    // Each link adds 1 along X, so the last origin also shows that no transform on the way was
    // lost. Whole numbers of this size add up without rounding.
    EXPECT_EQ(worldOrigin(node)[0], length);
}

// An importer's verdict on one file: the reason is empty when it was read.
std::string importFailure(const std::string& path) {
    KFbxSdkManager manager;
    KFbxImporter* importer = KFbxImporter::Create(&manager, "");
    KFbxScene* scene = KFbxScene::Create(&manager, "");
    // Import runs only when Initialize succeeded; a failure of either ends in the error string
    // below.
    if (importer->Initialize(path.c_str()) && importer->Import(scene)) {
        return "";
    }
    const std::string reason = importer->GetLastErrorString();
    // Keeps the empty string reserved for success, so a failure that left no message is not taken
    // for a file that was read.
    return reason.empty() ? "failed without a reason" : reason;
}

// Checks a refusal from both sides: the importer must give a reason containing reasonPart, with no
// line break in it, and the game's loadFbx must return a model without groups for the same path.
void expectRefusedInOneLine(const std::string& path, const std::string& reasonPart) {
    const std::string reason = importFailure(path);
    EXPECT_NE(reason.find(reasonPart), std::string::npos) << path << ": " << reason;
    EXPECT_EQ(reason.find('\n'), std::string::npos) << reason;
    EXPECT_EQ(loadQuietly(path).groupCount, 0) << path;
}

TEST(FbxDialect, FilesTheKitCannotReadFailWithAOneLineReason) {
    expectRefusedInOneLine(fixturePath("fbx7_scene.fbx"), "FBX version 7");
    expectRefusedInOneLine(fixturePath("fbx3_scene.fbx"), "FBX version 3000");
    expectRefusedInOneLine(fixturePath("empty_root.fbx"), "connected");
    expectRefusedInOneLine(fixturePath("unclosed_brace.fbx"), "}");
    expectRefusedInOneLine(fixturePath("zip_bomb.fbx"), "compressed");
    expectRefusedInOneLine(fixturePath("no_such_model.fbx"), "no regular file");
    // An empty name leaves the path of the fixtures directory itself, so this is the case of a
    // directory given as a model.
    expectRefusedInOneLine(fixturePath(""), "no regular file");
}

// The counterpart of empty_root.fbx, which is refused: here the document has no model at all, and
// building succeeds with a root that has no children.
TEST(FbxDialect, OnlyAFileWithoutModelsGivesAnEmptyScene) {
    FbxDocument document;
    std::string error;
    ASSERT_TRUE(readFbxDocument("Objects: {\n}\n", document, error)) << error;
    KFbxScene scene("");
    EXPECT_TRUE(buildFbxScene(document, scene, error)) << error;
    EXPECT_EQ(scene.GetRootNode()->GetChildCount(), 0);
}

// The process id keeps test processes that run at the same time from using each other's files.
std::string scratchPath(const char* kind) {
    return testing::TempDir() + "fbx_dialect_" + kind + "_" + std::to_string(getpid()) + ".fbx";
}

TEST(FbxDialect, HugeSparseFileAndFifoAreRefusedWithoutReadingThem) {
    const std::string huge = scratchPath("sparse");
    std::FILE* file = std::fopen(huge.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // Sets the length to 64 GiB, 256 times the limit, without writing data. The operand is an
    // off_t because the shift would overflow an int. The result is kept so that the file is closed
    // before the assertion can leave the test.
    const bool sized = ftruncate(fileno(file), off_t{64} << 30) == 0;
    std::fclose(file);
    ASSERT_TRUE(sized);
    expectRefusedInOneLine(huge, "larger than 256 MiB");
    std::remove(huge.c_str());

    // Nothing ever writes to this FIFO, and a plain open for reading would wait for a writer, so
    // the kind of file has to be checked before it is opened.
    const std::string fifo = scratchPath("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    expectRefusedInOneLine(fifo, "no regular file");
    std::remove(fifo.c_str());
}

// Four bytes, least significant first, whatever the byte order of the host: 6100 is 0x17D4 and
// gives D4 17 00 00. The braces build the string from single characters, so zero bytes are kept.
std::string little(std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
}

// A binary document of top-level records "A", each holding one compressed byte array
// of count elements whose stream inflates to count zero bytes.
std::string compressedArrays(int records, std::uint32_t count) {
    const std::string raw(count, '\0');
    // The size goes in as the room available, the worst case for this input, and compress replaces
    // it with the length really written; the resize below trims the string to that.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));
    packed.resize(size);
    // The array value is its type letter, element count, encoding 1 for compressed, packed length
    // and then the stream.
    const std::string value = "b" + little(count) + little(1) + little(size) + packed;
    // The explicit length keeps the zero bytes: 20 characters of text and 3 more bytes. Without it
    // the string would end at the first zero. With the version the header takes 27 bytes.
    std::string bytes = std::string("Kaydara FBX Binary  \0\x1a\0", 23) + little(6100);
    for (int i = 0; i < records; ++i) {
        // The end is an offset from the start of the file, not a length: 13 bytes for three
        // integers and the name length, 1 for the name, then the value. The first record starts at
        // 27 and so ends at 41 plus the value's size.
        const std::size_t end = bytes.size() + 13 + 1 + value.size();
        // "\x01" and "A" must stay separate literals, since in one literal the A would be read as
        // another hex digit of the escape.
        bytes += little(static_cast<std::uint32_t>(end)) + little(1) +
                 little(static_cast<std::uint32_t>(value.size())) + "\x01" + "A" + value;
    }
    // A block of 13 zero bytes, as long as a record header without its name, closes the list of
    // records.
    return bytes + std::string(13, '\0');
}

// Two arrays of 16 Mi elements reach 32 Mi exactly and are accepted; a third makes 48 Mi and is
// refused, though it is no larger than the others. The limit thus counts over the whole file, not
// per array.
TEST(FbxDialect, ArraysOfAFileMayDeclareAtMost32MiElementsTogether) {
    const std::uint32_t half = 16u << 20;
    FbxDocument document;
    std::string error;
    EXPECT_TRUE(readFbxBinary(compressedArrays(2, half), document, error)) << error;
    // The second read starts from a fresh document, free of the records of the first.
    document = FbxDocument{};
    EXPECT_FALSE(readFbxBinary(compressedArrays(3, half), document, error));
    EXPECT_NE(error.find("more elements"), std::string::npos) << error;
}

}  // namespace
