// Which root children become groups, and which material colours a group gets.
#include <gtest/gtest.h>

#include <vector>

#include "tests/fbx/FbxTestSupport.h"

namespace {

TEST(FbxImport, MissingFileWritesTheLoadingLineAndGivesNoGroups) {
    testing::internal::CaptureStdout();
    const Model model = loadFbx("no/such/model.fbx");
    // The whole captured text is compared, so an error message on standard output would fail the
    // test as well. This call also ends the capture.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "loading fbx-file: no/such/model.fbx\n");
    EXPECT_EQ(model.groupCount, 0);
}

// Only the output matters here, so the returned model is dropped.
TEST(FbxImport, ReadableFileAlsoWritesOnlyTheLoadingLine) {
    testing::internal::CaptureStdout();
    loadFbx(fixturePath("translated.fbx"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "loading fbx-file: " + fixturePath("translated.fbx") + "\n");
}

struct GroupsCase {
    const char* fixture;
    std::vector<int> vertexCounts;  // one entry per expected group
};

// GoogleTest finds this by the argument's type and uses it in messages; without it a failing case
// would be shown as raw bytes.
void PrintTo(const GroupsCase& c, std::ostream* out) {
    *out << c.fixture;
}

class FbxGroups : public testing::TestWithParam<GroupsCase> {};

TEST_P(FbxGroups, OneGroupPerRootChildWithGeometryOnlyForMeshes) {
    const GroupsCase& c = GetParam();
    const Model model = loadQuietly(fixturePath(c.fixture));
    // Must stop the test on a mismatch, because the loop runs to the model's count and indexes the
    // expected list with it.
    ASSERT_EQ(model.groupCount, static_cast<int>(c.vertexCounts.size()));
    for (int i = 0; i < model.groupCount; ++i) {
        EXPECT_EQ(model.vertexCounts[i], c.vertexCounts[i]) << "group " << i;
        // The arrays are flat: three floats per position and normal, two per texture coordinate. A
        // triangle has 9, 9 and 6 floats, and a group without a mesh has empty arrays that still
        // exist.
        EXPECT_EQ(model.positions[i].size(), 3u * c.vertexCounts[i]) << "group " << i;
        EXPECT_EQ(model.normals[i].size(), 3u * c.vertexCounts[i]) << "group " << i;
        EXPECT_EQ(model.texCoords[i].size(), 2u * c.vertexCounts[i]) << "group " << i;
    }
}

// The importer refuses empty_root.fbx with an error, which at this level looks the same as a scene
// without children: no groups.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, FbxGroups,
    testing::Values(GroupsCase{"empty_root.fbx", {}},              // nothing connected
                    GroupsCase{"nested_mesh.fbx", {0}},            // mesh below a plain node
                    GroupsCase{"mesh_light_mesh.fbx", {3, 0, 3}},  // the light stays empty
                    GroupsCase{"translated.fbx", {3}}, GroupsCase{"ascii_syntax.fbx", {3}}),
    [](const testing::TestParamInfo<GroupsCase>& info) {
        std::string name = info.param.fixture;
        return name.substr(0, name.find('.'));
    });

// The light between the meshes keeps group 1, so the second mesh is group 2. The differing X
// values and colours show up groups that are shifted or share one mesh's data.
TEST(FbxImport, EachMeshGroupTakesItsOwnChildsGeometryAndMaterial) {
    const Model model = loadQuietly(fixturePath("mesh_light_mesh.fbx"));
    ASSERT_EQ(model.groupCount, 3);
    expectNear(vertexPosition(model, 0, 1), {1, 0, 0});
    expectNear(vertexPosition(model, 2, 1), {2, 0, 0});
    EXPECT_EQ(model.diffuse[0], (Colour{1, 0, 0, 1}));
    EXPECT_EQ(model.diffuse[2], (Colour{0, 0, 1, 1}));
}

TEST(FbxImport, PolygonVerticesBecomeVerticesInOrderWithUnflippedTexCoords) {
    const Model model = loadQuietly(fixturePath("ascii_syntax.fbx"));
    ASSERT_EQ(model.groupCount, 1);
    // Translation (1, -0, 0.25) from the property spelled "1.0e0,-0.0,+2.5E-1".
    expectNear(vertexPosition(model, 0, 0), {1, 0, 0.25f});
    expectNear(vertexPosition(model, 0, 2), {1, 1, 0.25f});
    // Indices 0 and 1 are the pair of vertex 0, and index 5 is the second coordinate of vertex 2.
    // Flipping would turn 0.25 into 0.75 and 1 into 0.
    EXPECT_EQ(model.texCoords[0][0], 0.5f);
    EXPECT_EQ(model.texCoords[0][1], 0.25f);
    EXPECT_EQ(model.texCoords[0][5], 1.0f);
}

struct MaterialCase {
    const char* fixture;
    Colour diffuse;  // of group 0
};

void PrintTo(const MaterialCase& c, std::ostream* out) {
    *out << c.fixture;
}

class FbxMaterialLayers : public testing::TestWithParam<MaterialCase> {};

// A material layer counts only if it is mapped AllSame and its reference mode qualifies; of
// several such layers the last one decides.
TEST_P(FbxMaterialLayers, LastQualifyingAllSameLayerGivesTheColours) {
    const MaterialCase& c = GetParam();
    const Model model = loadQuietly(fixturePath(c.fixture));
    ASSERT_EQ(model.groupCount, 1);
    ASSERT_EQ(model.vertexCounts[0], 3);
    // Since the materials are connected as Red, Green, Blue, the colour tells which index was
    // chosen: red is 0, green is 1, and the default grey means none.
    EXPECT_EQ(model.diffuse[0], c.diffuse);
}

// Every layered fixture connects the materials Red, Green and Blue in that order.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, FbxMaterialLayers,
    testing::Values(MaterialCase{"two_allsame_layers.fbx", {0, 1, 0, 1}},  // the later layer wins
                    MaterialCase{"bypolygon_layer_ignored.fbx", {1, 0, 0, 1}},  // ByPolygon skipped
                    MaterialCase{"index_layer_ignored.fbx", {1, 0, 0, 1}},      // Index skipped
                    MaterialCase{"indextodirect_entry0.fbx", {1, 0, 0, 1}},  // entry 0, not index 2
                    MaterialCase{"no_qualifying_layer.fbx", {0.8f, 0.8f, 0.8f, 1}}),  // defaults
    [](const testing::TestParamInfo<MaterialCase>& info) {
        std::string name = info.param.fixture;
        return name.substr(0, name.find('.'));
    });

TEST(FbxImport, TransparencyFactorBecomesAlphaAndShininessRidesOnEmission) {
    const Model model = loadQuietly(fixturePath("transparency.fbx"));
    ASSERT_EQ(model.groupCount, 1);
    EXPECT_EQ(model.ambient[0], (Colour{0.1f, 0.1f, 0.1f, 0.75f}));
    EXPECT_EQ(model.diffuse[0], (Colour{0.2f, 0.4f, 0.6f, 0.75f}));
    EXPECT_EQ(model.specular[0], (Colour{0.5f, 0.5f, 0.5f, 0.75f}));
    EXPECT_EQ(model.shininess[0], 32.0f);
    // The fourth component is not alpha here: it repeats the shininess of 32, while the other
    // three colours carry the alpha of 0.75.
    EXPECT_EQ(model.emission[0], (Colour{0.05f, 0.06f, 0.07f, 32.0f}));
}

// Group 1 is the light, which has no material. The expected values are those OpenGL itself starts
// with for its fixed-function material.
TEST(FbxImport, GroupsWithoutMaterialHoldDefinedDefaultColours) {
    const Model model = loadQuietly(fixturePath("mesh_light_mesh.fbx"));
    ASSERT_EQ(model.groupCount, 3);
    EXPECT_EQ(model.ambient[1], (Colour{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_EQ(model.diffuse[1], (Colour{0.8f, 0.8f, 0.8f, 1}));
    EXPECT_EQ(model.specular[1], (Colour{0, 0, 0, 1}));
    // The fourth component is 1 although the shininess is 0, so without a material it is not a
    // copy of the shininess.
    EXPECT_EQ(model.emission[1], (Colour{0, 0, 0, 1}));
    EXPECT_EQ(model.shininess[1], 0.0f);
}

TEST(FbxImport, ImportedModelCopiesShareTheirGroupArrays) {
    Model copy;
    {
        // The imported model is destroyed at the end of this block, so the checks below pass only
        // if the copy keeps the arrays alive by itself.
        const Model imported = loadQuietly(fixturePath("translated.fbx"));
        copy = imported;
    }
    ASSERT_EQ(copy.groupCount, 1);
    EXPECT_EQ(copy.vertexCounts[0], 3);
    expectNear(vertexPosition(copy, 0, 0), {11, 2, 3});
}

}  // namespace
