// fbx_compare's reading of OBJ files as other exporters lay them out, its matching of
// meshes with groups, and its verdict, each shown by a small OBJ fixture.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fbx/FbxTestSupport.h"
#include "tools/fbx_compare/MeshComparison.h"
#include "tools/fbx_compare/ObjGroups.h"
#include "tools/fbx_compare/SceneMeshes.h"

namespace {

using Points = std::vector<ObjPoint>;

const Points kTri{{1, 2, 3}, {0, 0, 0}, {1, 0, 0}};
const Points kSecondTri{{5, 0, 0}, {6, 0, 0}, {6, 1, 0}};

std::vector<ObjGroup> readFixture(const std::string& name) {
    std::ifstream obj(fixturePath(name));
    std::vector<ObjGroup> groups;
    std::string error;
    EXPECT_TRUE(obj.is_open()) << name;
    EXPECT_TRUE(readObjGroups(obj, groups, error)) << name << ": " << error;
    return groups;
}

std::string describe(const Points& points) {
    std::ostringstream text;
    for (const ObjPoint& p : points) {
        text << "(" << p.x << ", " << p.y << ", " << p.z << ") ";
    }
    return text.str();
}

struct ObjLayout {
    const char* fixture;
    std::vector<std::vector<std::string>> names;
    std::vector<Points> points;
};

class ObjLayouts : public testing::TestWithParam<ObjLayout> {};

TEST_P(ObjLayouts, GiveEachGroupItsNamesAndThePointsOfItsFaces) {
    const ObjLayout& layout = GetParam();
    const std::vector<ObjGroup> groups = readFixture(layout.fixture);
    ASSERT_EQ(groups.size(), layout.names.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        EXPECT_EQ(groups[g].names, layout.names[g]) << "group " << g;
        const Points& expected = layout.points[g];
        ASSERT_EQ(groups[g].points.size(), expected.size()) << describe(groups[g].points);
        for (std::size_t p = 0; p < expected.size(); ++p) {
            EXPECT_EQ(groups[g].points[p].x, expected[p].x) << "group " << g << " point " << p;
            EXPECT_EQ(groups[g].points[p].y, expected[p].y) << "group " << g << " point " << p;
            EXPECT_EQ(groups[g].points[p].z, expected[p].z) << "group " << g << " point " << p;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ObjLayouts,
    testing::Values(
        ObjLayout{"obj_group_before_points.obj",
                  {{"Tri"}, {"Quad"}},
                  {kTri, {{5, 0, 0}, {6, 0, 0}, {6, 1, 0}, {5, 1, 0}}}},
        ObjLayout{"obj_ancestor_names.obj",
                  {{"Box", "Left"}, {"Box", "Right"}},
                  {{{-1, 0, 0}, {-2, 0, 0}, {-1, 1, 0}}, {{1, 0, 0}, {2, 0, 0}, {1, 1, 0}}}},
        ObjLayout{"obj_escaped_names.obj", {{"My Box.001"}}, {kTri}},
        ObjLayout{"obj_object_lines.obj", {{"Tri"}, {"Second Tri"}}, {kTri, kSecondTri}},
        ObjLayout{"obj_without_groups.obj",
                  {{}},
                  {{kTri[0], kTri[1], kTri[2], kSecondTri[0], kSecondTri[1], kSecondTri[2]}}},
        ObjLayout{"obj_faces_choose_points.obj", {{"Tri"}}, {kTri}}),
    [](const testing::TestParamInfo<ObjLayout>& info) {
        const std::string name = info.param.fixture;
        return name.substr(4, name.find('.') - 4);
    });

TEST(ObjGroups, EscapesOfACharacterCodeAreDecodedAndOthersKept) {
    const std::pair<const char*, const char*> cases[] = {
        {"MyFBXASC032Box", "My Box"}, {"aFBXASC045b", "a-b"},     {"FBXASC999", "FBXASC999"},
        {"FBXASC03", "FBXASC03"},     {"FBXASCabc", "FBXASCabc"}, {"FBXASC040FBXASC041", "()"},
    };
    for (const auto& [escaped, decoded] : cases) {
        EXPECT_EQ(decodeFbxAsciiEscapes(escaped), decoded) << escaped;
    }
}

TEST(ObjGroups, FacesOutsideThePointsAreRefusedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"v 1 2 3\ng A\nf 1 2 3\n", "point 2 of 1"},
        {"v 1 2 3\nf -2 1 1\n", "point 0 of 1"},
        {"v 1 2 3\nf 0 1 1\n", "line 2"},
        {"v 1 2\n", "line 1"},
    };
    for (const auto& [text, reasonPart] : cases) {
        std::istringstream obj(text);
        std::vector<ObjGroup> groups;
        std::string error;
        EXPECT_FALSE(readObjGroups(obj, groups, error)) << text;
        EXPECT_NE(error.find(reasonPart), std::string::npos) << text << ": " << error;
    }
}

SceneMesh mesh(const std::string& name, std::vector<std::string> ancestors, Points points) {
    return SceneMesh{name, std::move(ancestors), std::move(points)};
}

TEST(MeshComparison, MeshesOfOneNameAreToldApartByTheirAncestors) {
    const std::vector<ObjGroup> groups = readFixture("obj_ancestor_names.obj");
    const Points left{{-1, 0, 0}, {-2, 0, 0}, {-1, 1, 0}};
    const Points right{{1, 0, 0}, {2, 0, 0}, {1, 1, 0}};
    const MeshComparison matched = compareMeshes(
        {mesh("Box", {"Left", "Grid"}, left), mesh("Box", {"Right", "Grid"}, right)}, groups);
    EXPECT_EQ(matched.failure, "");
    EXPECT_EQ(matched.relativeDeviation, 0.0);
    EXPECT_EQ(matched.comparedPoints, 12u);

    const MeshComparison swapped = compareMeshes(
        {mesh("Box", {"Left", "Grid"}, right), mesh("Box", {"Right", "Grid"}, left)}, groups);
    EXPECT_NE(swapped.failure.find("deviation"), std::string::npos) << swapped.failure;
}

TEST(MeshComparison, GroupsMatchNamesDecodedAndWholeObjectLines) {
    EXPECT_EQ(
        compareMeshes({mesh("My Box.001", {}, kTri)}, readFixture("obj_escaped_names.obj")).failure,
        "");
    EXPECT_EQ(compareMeshes({mesh("Second Tri", {}, kSecondTri), mesh("Tri", {"Top"}, kTri)},
                            readFixture("obj_object_lines.obj"))
                  .failure,
              "");
}

TEST(MeshComparison, AnObjWithoutGroupsIsComparedWithAllMeshesTogether) {
    const MeshComparison comparison = compareMeshes(
        {mesh("A", {}, kTri), mesh("B", {"A"}, kSecondTri)}, readFixture("obj_without_groups.obj"));
    EXPECT_EQ(comparison.failure, "");
    EXPECT_EQ(comparison.comparedPoints, 12u);
}

TEST(MeshComparison, UnmatchedMeshesAndGroupsAreNamed) {
    const std::vector<ObjGroup> groups = readFixture("obj_group_before_points.obj");
    const MeshComparison comparison =
        compareMeshes({mesh("Tri", {}, kTri), mesh("Cone", {}, kTri)}, groups);
    EXPECT_NE(comparison.failure.find("no OBJ group for mesh Cone"), std::string::npos)
        << comparison.failure;
    EXPECT_NE(comparison.failure.find("no mesh for OBJ group Quad"), std::string::npos)
        << comparison.failure;
    EXPECT_NE(describeComparison(comparison).find("FAIL"), std::string::npos);
}

TEST(MeshComparison, ComparingNoPointFailsWithAReasonAndNoNumber) {
    std::istringstream pointsOnly("g default\nv 1 2 3\ng Cube\n");
    std::vector<ObjGroup> noGroups;
    std::string error;
    ASSERT_TRUE(readObjGroups(pointsOnly, noGroups, error)) << error;
    EXPECT_TRUE(noGroups.empty());
    const std::vector<MeshComparison> comparisons{
        compareMeshes({}, noGroups),
        compareMeshes({mesh("Cube", {}, kTri)}, noGroups),
        compareMeshes({mesh("Tri", {}, {})}, readFixture("obj_faces_choose_points.obj")),
    };
    for (const MeshComparison& comparison : comparisons) {
        const std::string line = describeComparison(comparison);
        EXPECT_NE(line.find("FAIL: "), std::string::npos) << line;
        EXPECT_EQ(line.find("deviation / size"), std::string::npos) << line;
        EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    }
    EXPECT_NE(comparisons[0].failure.find("no point was compared"), std::string::npos);
    EXPECT_NE(comparisons[2].failure.find("no points in mesh Tri"), std::string::npos)
        << comparisons[2].failure;
}

// The kit's reading of an FBX 5.0 file with a rotated and scaled root, checked the way
// fbx_compare checks other programs' files.
TEST(MeshComparison, Fbx50FilesMatchTheirWorldSpaceObj) {
    const std::vector<ObjGroup> groups = readFixture("obj_rotated_root.obj");
    for (const char* fixture :
         {"fbx5_root_rotated_scaled.fbx", "fbx5_root_rotated_scaled_binary.fbx"}) {
        KFbxScene scene("");
        FbxDocument document;
        std::string error;
        ASSERT_TRUE(readFbxDocument(readBytes(fixturePath(fixture)), document, error)) << error;
        ASSERT_TRUE(buildFbxScene(document, scene, error)) << error;
        const MeshComparison comparison = compareMeshes(sceneMeshes(scene), groups);
        EXPECT_EQ(comparison.failure, "") << fixture << ": " << describeComparison(comparison);
        EXPECT_LT(comparison.relativeDeviation, 1e-6) << fixture;
    }
}

}  // namespace
