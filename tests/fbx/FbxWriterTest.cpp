// Files from the game's FBX writer import with the right groups in every encoding.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include "tests/fbx/FbxTestSupport.h"
#include "tools/fbx_writer/FbxWriter.h"

namespace {

// A quad of two triangles, normals and texture coordinates per control point.
FbxNodeDesc quad(const std::string& name) {
    // Per-vertex data is flat: three numbers per position and normal, two per texture coordinate.
    // A negative index closes a polygon and stands for its bitwise complement: -3 is control point
    // 2 and -4 is 3, so the triangles are 0, 1, 2 and 0, 2, 3. Flattened, polygon vertices 0 to 5
    // are control points 0, 1, 2, 0, 2, 3, which the vertex numbers in the tests below rely on.
    FbxNodeDesc node;
    node.name = name;
    node.vertices = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    node.polygonVertexIndex = {0, 1, -3, 0, 2, -4};
    node.normals = {0, 0, 1, 0, 0.6, 0.8, 0.6, 0, 0.8, 0, 0, 1};
    node.uvs = {0, 0, 1, 0, 1, 1, 0.125, 0.875};
    return node;
}

// The order matters: the tests expect board as group 0, lamp as 1 and plain as 2.
std::vector<FbxNodeDesc> sampleScene() {
    FbxNodeDesc board = quad("Board");
    board.translation = {1, 2, 3};
    // Two different axes, so that a wrong order of rotation shows: x turns to y when X goes first,
    // but to z when Z does.
    board.rotation = {90, 0, 90};
    board.scaling = {2, 2, 2};
    board.material.ambient = {0.1, 0.2, 0.3};
    board.material.diffuse = {0.4, 0.5, 0.6};
    board.material.specular = {0.7, 0.8, 0.9};
    board.material.emissive = {0.01, 0.02, 0.03};
    board.material.shininess = 42;
    board.material.transparencyFactor = 0.5;
    FbxNodeDesc lamp;
    lamp.name = "Lamp";
    lamp.kind = FbxNodeKind::Light;
    FbxNodeDesc plain = quad("Plain");
    plain.hasMaterial = false;
    // The x of control point 1. This node has no transform, so the value can be checked after
    // import without other arithmetic on it.
    plain.vertices[3] = 1.0 / 3.0;  // a number that only survives a full-precision write
    return {board, lamp, plain};
}

// The process id keeps test processes running at once from sharing a file; within one process,
// names must differ for files that exist together.
class TempFile {
  public:
    explicit TempFile(const std::string& name)
        : path(testing::TempDir() + "ostavel_fbx_" + std::to_string(getpid()) + "_" + name) {}
    // Also runs when a failed ASSERT leaves the test early. A file that was never written makes
    // remove fail, which is ignored.
    ~TempFile() { std::remove(path.c_str()); }
    const std::string path;
};

// The model is loaded before the file's destructor deletes it, so callers may reuse a name from
// one call to the next.
Model writeAndLoad(const std::vector<FbxNodeDesc>& nodes, FbxEncoding encoding,
                   const std::string& fileName) {
    TempFile file(fileName);
    EXPECT_TRUE(writeFbx(file.path, nodes, encoding));
    return loadQuietly(file.path);
}

// A failed ASSERT returns from this function only, before the loop could index groups that one
// side lacks. Values are compared without tolerance.
void expectSameGroups(const Model& a, const Model& b) {
    ASSERT_EQ(a.groupCount, b.groupCount);
    for (int i = 0; i < a.groupCount; ++i) {
        SCOPED_TRACE("group " + std::to_string(i));
        EXPECT_EQ(a.vertexCounts[i], b.vertexCounts[i]);
        EXPECT_EQ(a.positions[i], b.positions[i]);
        EXPECT_EQ(a.normals[i], b.normals[i]);
        EXPECT_EQ(a.texCoords[i], b.texCoords[i]);
        EXPECT_EQ(a.ambient[i], b.ambient[i]);
        EXPECT_EQ(a.diffuse[i], b.diffuse[i]);
        EXPECT_EQ(a.specular[i], b.specular[i]);
        EXPECT_EQ(a.emission[i], b.emission[i]);
        EXPECT_EQ(a.shininess[i], b.shininess[i]);
    }
}

TEST(FbxWriter, AsciiBinaryAndCompressedFilesImportToIdenticalGroups) {
    const Model ascii = writeAndLoad(sampleScene(), FbxEncoding::Ascii, "same.fbx");
    const Model binary = writeAndLoad(sampleScene(), FbxEncoding::Binary, "same.fbx");
    const Model compressed = writeAndLoad(sampleScene(), FbxEncoding::BinaryCompressed, "same.fbx");
    ASSERT_EQ(ascii.groupCount, 3);
    // Two triangles of three vertices: shows that the models compared below are not merely equal
    // because they are empty.
    EXPECT_EQ(ascii.vertexCounts[0], 6);
    expectSameGroups(ascii, binary);
    expectSameGroups(ascii, compressed);
}

// Guards the test above, which would also pass if the writer ignored the encoding it was given.
TEST(FbxWriter, EncodingsReallyDiffer) {
    TempFile ascii("enc_ascii.fbx");
    TempFile binary("enc_binary.fbx");
    TempFile compressed("enc_compressed.fbx");
    ASSERT_TRUE(writeFbx(ascii.path, sampleScene(), FbxEncoding::Ascii));
    ASSERT_TRUE(writeFbx(binary.path, sampleScene(), FbxEncoding::Binary));
    ASSERT_TRUE(writeFbx(compressed.path, sampleScene(), FbxEncoding::BinaryCompressed));
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // file begins with this text.
    EXPECT_EQ(readBytes(ascii.path).rfind("; FBX 6.1.0 project file", 0), 0u);
    EXPECT_EQ(readBytes(binary.path).rfind("Kaydara FBX Binary  ", 0), 0u);
    EXPECT_NE(readBytes(binary.path), readBytes(compressed.path));
}

class FbxWriterEncodings : public testing::TestWithParam<FbxEncoding> {};

// Control point (1, 1, 0) scales to (2, 2, 0), turns about X to (2, 0, 2), about Z to (0, 2, 2),
// and moves to (1, 4, 5). The normal (0, 0.6, 0.8) likewise goes through (0, 1.2, 1.6), (0, -1.6,
// 1.2) and (1.6, 0, 1.2) to (2.6, 2, 4.2), neither kept free of the translation nor normalised.
TEST_P(FbxWriterEncodings, PositionsAreInWorldSpaceWithScalingThenXyzRotationThenTranslation) {
    const Model model = writeAndLoad(sampleScene(), GetParam(), "world.fbx");
    ASSERT_EQ(model.groupCount, 3);
    // Scaling 2, rotation 90 about X then 90 about Z, translation (1, 2, 3).
    expectNear(vertexPosition(model, 0, 0), {1, 2, 3});  // control point (0, 0, 0)
    expectNear(vertexPosition(model, 0, 1), {1, 4, 3});  // (1, 0, 0)
    expectNear(vertexPosition(model, 0, 2), {1, 4, 5});  // (1, 1, 0)
    expectNear(vertexPosition(model, 0, 5), {1, 2, 5});  // (0, 1, 0)
    // Normal (0, 0.6, 0.8) of control point 1 goes through the transform as a point.
    expectNear(vertexNormal(model, 0, 1), {2.6f, 2, 4.2f});
    // Untransformed node: polygon vertex 4 is control point 2, its UV and its normal.
    expectNear(vertexPosition(model, 2, 4), {1, 1, 0});
    expectNear(vertexNormal(model, 2, 4), {0.6f, 0, 0.8f});
    // Vertex 5 is control point 3. Both coordinates are exact in binary, hence the exact
    // comparison, and they differ, so swapped or flipped coordinates would show.
    EXPECT_EQ(model.texCoords[2][2 * 5], 0.125f);
    EXPECT_EQ(model.texCoords[2][2 * 5 + 1], 0.875f);
    // Index 3 is the x of polygon vertex 1, the third that sampleScene put there; too few digits
    // in the file would give another float.
    EXPECT_EQ(model.positions[2][3], static_cast<float>(1.0 / 3.0));
}

TEST_P(FbxWriterEncodings, MaterialColoursAndTransparencyArrive) {
    const Model model = writeAndLoad(sampleScene(), GetParam(), "material.fbx");
    ASSERT_EQ(model.groupCount, 3);
    // The fourth component carries the 0.5 of the transparency factor here, but the shininess in
    // emission.
    EXPECT_EQ(model.ambient[0], (Colour{0.1f, 0.2f, 0.3f, 0.5f}));
    EXPECT_EQ(model.diffuse[0], (Colour{0.4f, 0.5f, 0.6f, 0.5f}));
    EXPECT_EQ(model.specular[0], (Colour{0.7f, 0.8f, 0.9f, 0.5f}));
    EXPECT_EQ(model.emission[0], (Colour{0.01f, 0.02f, 0.03f, 42}));
    EXPECT_EQ(model.shininess[0], 42.0f);
    // The light keeps an empty group, so the plain quad stays group 2.
    EXPECT_EQ(model.vertexCounts[1], 0);                         // the light
    EXPECT_EQ(model.diffuse[2], (Colour{0.8f, 0.8f, 0.8f, 1}));  // no material written
}

INSTANTIATE_TEST_SUITE_P(Encodings, FbxWriterEncodings,
                         testing::Values(FbxEncoding::Ascii, FbxEncoding::Binary,
                                         FbxEncoding::BinaryCompressed));

// Each node has its own diffuse colour, so a material attached to the wrong node of the same name
// shows; the shift of 5 in x does the same for the transform.
TEST(FbxWriter, RepeatedAndReservedNamesStillGiveEveryNodeItsOwnGroup) {
    FbxNodeDesc a = quad("Scene");  // the root's own name
    FbxNodeDesc b = quad("Twin");
    FbxNodeDesc c = quad("Twin");
    a.material.diffuse = {1, 0, 0};
    b.material.diffuse = {0, 1, 0};
    c.material.diffuse = {0, 0, 1};
    c.translation = {5, 0, 0};
    const Model model = writeAndLoad({a, b, c}, FbxEncoding::Ascii, "names.fbx");
    ASSERT_EQ(model.groupCount, 3);
    EXPECT_EQ(model.diffuse[0], (Colour{1, 0, 0, 1}));
    EXPECT_EQ(model.diffuse[1], (Colour{0, 1, 0, 1}));
    EXPECT_EQ(model.diffuse[2], (Colour{0, 0, 1, 1}));
    expectNear(vertexPosition(model, 2, 0), {5, 0, 0});
}

// The lambdas below capture nothing, which lets them convert to this plain function pointer.
struct DefectCase {
    const char* what;
    void (*spoil)(FbxNodeDesc&);
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DefectCase.
void PrintTo(const DefectCase& c, std::ostream* out) {
    *out << c.what;
}

class FbxWriterDefects : public testing::TestWithParam<DefectCase> {};

// The quad is valid before spoil changes it, so the refusal comes from that one defect.
TEST_P(FbxWriterDefects, MeshTheReaderCannotImportIsRefusedAndNothingWritten) {
    FbxNodeDesc node = quad("Bad");
    GetParam().spoil(node);
    TempFile file("defect.fbx");
    EXPECT_FALSE(writeFbx(file.path, {node}, FbxEncoding::Ascii));
    // Opening for reading creates nothing, so a null result shows that no file was left behind.
    EXPECT_EQ(std::fopen(file.path.c_str(), "rb"), nullptr);
}

// The quad has control points 0 to 3. Nine normal numbers and six texture numbers cover only three
// of them; index 4 is one too far, and so is -5, which closes on 4. A last index of 3 is not
// negative and leaves the second triangle open.
INSTANTIATE_TEST_SUITE_P(
    Defects, FbxWriterDefects,
    testing::Values(
        DefectCase{"vertices not triples", [](FbxNodeDesc& n) { n.vertices.pop_back(); }},
        DefectCase{"normal missing", [](FbxNodeDesc& n) { n.normals.resize(9); }},
        DefectCase{"uv missing", [](FbxNodeDesc& n) { n.uvs.resize(6); }},
        DefectCase{"index outside", [](FbxNodeDesc& n) { n.polygonVertexIndex[1] = 4; }},
        DefectCase{"closing index outside", [](FbxNodeDesc& n) { n.polygonVertexIndex[2] = -5; }},
        DefectCase{"polygon unclosed", [](FbxNodeDesc& n) { n.polygonVertexIndex.back() = 3; }}));

TEST(FbxWriter, UnwritablePathFails) {
    // The mesh itself is valid, so only the missing directory can make this fail.
    EXPECT_FALSE(writeFbx("/no/such/directory/model.fbx", {quad("Q")}, FbxEncoding::Binary));
}

}  // namespace
