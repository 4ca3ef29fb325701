// fbx_compare's reading of OBJ files as other exporters lay them out, its matching of
// meshes with groups, and its verdict, each shown by a small OBJ fixture.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fbx/FbxTestSupport.h"
#include "tests/fbx/RandomTransform.h"
#include "tools/fbx_compare/FbxAsciiEscapes.h"
#include "tools/fbx_compare/MeshComparison.h"
#include "tools/fbx_compare/ObjReader.h"
#include "tools/fbx_compare/SceneMeshes.h"

namespace {

using Points = std::vector<ObjPoint>;

const Points kTri{{1, 2, 3}, {0, 0, 0}, {1, 0, 0}};
const Points kSecondTri{{5, 0, 0}, {6, 0, 0}, {6, 1, 0}};

ObjGroups readText(const std::string& text) {
    ObjGroups groups;
    std::string error;
    EXPECT_TRUE(readObjGroups(text, groups, error)) << text << ": " << error;
    return groups;
}

ObjGroups readFixture(const std::string& name) {
    const std::string text = readBytes(fixturePath(name));
    EXPECT_FALSE(text.empty()) << name;
    return readText(text);
}

// The reason readObjGroups gives for the text, or "read" when it takes it.
std::string readingError(const std::string& text) {
    ObjGroups groups;
    std::string error;
    return readObjGroups(text, groups, error) ? "read" : error;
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

// Each group's names and points are those expected, in that order.
void expectGroups(const ObjGroups& groups, const std::vector<std::vector<std::string>>& names,
                  const std::vector<Points>& points) {
    ASSERT_EQ(groups.size(), names.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const ObjNames groupNames = groups.names(g);
        EXPECT_EQ(std::vector<std::string>(groupNames.begin(), groupNames.end()), names[g])
            << "group " << g;
        const Points groupPoints = groups.points(g);
        const Points& expected = points[g];
        ASSERT_EQ(groupPoints.size(), expected.size()) << describe(groupPoints);
        for (std::size_t p = 0; p < expected.size(); ++p) {
            EXPECT_EQ(groupPoints[p].x, expected[p].x) << "group " << g << " point " << p;
            EXPECT_EQ(groupPoints[p].y, expected[p].y) << "group " << g << " point " << p;
            EXPECT_EQ(groupPoints[p].z, expected[p].z) << "group " << g << " point " << p;
        }
    }
}

class ObjLayouts : public testing::TestWithParam<ObjLayout> {};

TEST_P(ObjLayouts, GiveEachGroupItsNamesAndThePointsOfItsFaces) {
    const ObjLayout& layout = GetParam();
    expectGroups(readFixture(layout.fixture), layout.names, layout.points);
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

// The list keeps where each name ends in 4 bytes: text that would end past them is
// refused, whatever bound the reader sets on the file. The 4 GiB name is zero pages that
// are mapped, never read.
TEST(ObjNameList, RefusesTextBeyondWhatItsOffsetsHold) {
    constexpr std::size_t kFourGiB = std::size_t{1} << 32;
    void* pages =
        mmap(nullptr, kFourGiB, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    const std::string_view huge(static_cast<const char*>(pages), kFourGiB);
    ObjNameList names{"Box"};
    EXPECT_THROW(names.add(huge), std::length_error);
    EXPECT_THROW(names.add(huge.substr(0, kFourGiB - 3)), std::length_error);
    munmap(pages, kFourGiB);
    EXPECT_EQ(names.size(), 1u);
    EXPECT_EQ(names.last(), "Box");
}

TEST(ObjGroups, EscapesOfACharacterCodeAreDecodedAndOthersKept) {
    const std::pair<const char*, const char*> cases[] = {
        {"MyFBXASC032Box", "My Box"}, {"aFBXASC045b", "a-b"},     {"FBXASC999", "FBXASC999"},
        {"FBXASC03", "FBXASC03"},     {"FBXASCabc", "FBXASCabc"}, {"FBXASC040FBXASC041", "()"},
    };
    for (const auto& [escaped, decoded] : cases) {
        EXPECT_EQ(decodeFbxAsciiEscapes(escaped), decoded) << escaped;
    }
}

// Every escape an unprintable byte is written as reads back as that byte, and the
// written text holds no control: C0, DEL, or C1 as a byte alone or as UTF-8 (C2 80 to
// C2 9F), which a terminal takes as a command.
TEST(ObjGroups, UnprintableBytesArePrintedAsEscapesThatDecodeBack) {
    for (int code = 0; code < 256; ++code) {
        for (const std::string lead : {"", "\xc2"}) {
            const std::string text = "a" + lead + static_cast<char>(code) + "b";
            const std::string printed = printableText(text);
            EXPECT_EQ(decodeFbxAsciiEscapes(printed), text) << lead.size() << " " << code;
            for (const char c : printed) {
                const auto byte = static_cast<unsigned char>(c);
                EXPECT_TRUE(byte >= 0x20 && (byte < 0x7f || byte > 0x9f))
                    << lead.size() << " " << code;
            }
        }
    }
}

TEST(ObjGroups, ControlsAreEscapedAndOtherCharactersKept) {
    const std::string unicode = "W\xc3\xbcrfel \xe2\x82\xac \xf0\x9f\x8e\xb2 \xc2\xa0";
    const std::pair<std::string, std::string> cases[] = {
        {std::string("Box\0Lid", 7), "BoxFBXASC000Lid"},
        {"A\xc2\x9bZ", "AFBXASC194FBXASC155Z"},  // C1 in UTF-8: both bytes
        {"C\xc2\x9dX", "CFBXASC194FBXASC157X"},
        {"E\x9bY", "EFBXASC155Y"},  // C1 as a byte alone
        {unicode, unicode},
        {"W\xfcrfel", "W\xfcrfel"},                               // Latin-1: no control
        {"\xe2\x82", std::string("\xe2") + "FBXASC130"},          // a sequence cut short
        {"\xc0\x9b", std::string("\xc0") + "FBXASC155"},          // an overlong form is none
        {"\xed\xa0\x80", std::string("\xed\xa0") + "FBXASC128"},  // nor is a surrogate
    };
    for (const auto& [text, printed] : cases) {
        EXPECT_EQ(printableText(text), printed) << printed;
    }
}

// Faces under a group line seen before join that group, each point once in the order of
// first use; groups stand in the order of their first face, one without faces is none,
// and the names of its line are none of the next group's.
TEST(ObjGroups, FacesOfAGroupSeenBeforeJoinIt) {
    const std::string points = "v 1 0 0\nv 2 0 0\nv 3 0 0\nv 4 0 0\n";
    const ObjPoint p1{1, 0, 0}, p2{2, 0, 0}, p3{3, 0, 0}, p4{4, 0, 0};
    expectGroups(readText(points + "g A\nf 1 2\ng B\nf 3\ng A\nf 2 4 1\ng C\n"), {{"A"}, {"B"}},
                 {{p1, p2, p4}, {p3}});
    expectGroups(readText(points + "g A\ng B\nf 3 3\ng A\nf 2 1 2\ng B\nf 1 3\n"), {{"B"}, {"A"}},
                 {{p3, p1}, {p2, p1}});
    expectGroups(readText(points + "g A B\nf 1\ng A\nf 2\ng B A\nf 4\ng A B\nf 3 1\n"),
                 {{"A", "B"}, {"A"}, {"B", "A"}}, {{p1, p3}, {p2}, {p4}});
    expectGroups(readText(points + "f 4\ng default\nf 3\ng\nf 4 2\n"), {{}}, {{p4, p3, p2}});
    expectGroups(readText(points + "g X Y\ng A\nf 1\no Z W\ng default\nf 2\ng B C\no D\nf 3\n"),
                 {{"A"}, {}, {"D"}}, {{p1}, {p2}, {p3}});
}

TEST(ObjGroups, FacesOutsideThePointsAreRefusedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"v 1 2 3\ng A\nf 1 2 3\n", "line 3: face corner \"2\" refers to point 2 of 1"},
        {"v 1 2 3\nf -2 1 1\n",
         "line 2: face corner \"-2\" counts back past the first point (1 read)"},
        {"f -1\nv 1 2 3\n", "line 1: face corner \"-1\" counts back past the first point (0 read)"},
        {"v 1 2 3\nf 0 1 1\n", "line 2"},
        {"v 1 2\n", "line 1"},
    };
    for (const auto& [text, reasonPart] : cases) {
        const std::string error = readingError(text);
        EXPECT_NE(error.find(reasonPart), std::string::npos) << text << ": " << error;
    }
}

// A lenient reading took "1x" or "1.9" as point 1 and could call a broken file ok.
TEST(ObjGroups, CornersAndCoordinatesAreReadOnlyAsWholeNumbers) {
    const std::string points = "v 1 2 3\nv 4 5 6 1\nv 7 8 9 0.5 0.5 0.5\nv 0 0 0\n";
    const auto malformed = [](const std::string& corner) {
        return "line 5: face corner \"" + corner +
               "\" is not v, v/vt, v//vn or v/vt/vn in whole numbers";
    };
    const std::pair<std::string, std::string> cases[] = {
        {"f 1 2/1 3//1 -1/1/1\n", "read"},
        {"f\t1/-1/-1 -2//-3 \r\n", "read"},
        {"f 1x 2y 4z 3!\n", malformed("1x")},
        {"f 1.9 2.9 4.9 3.9\n", malformed("1.9")},
        {"f 1 2 4 3!\n", malformed("3!")},
        {"f 1 2/x 3\n", malformed("2/x")},
        {"f 1 2// 3\n", malformed("2//")},
        {"f 1 2/1/1/1 3\n", malformed("2/1/1/1")},
        {"f 1 +2 3\n", malformed("+2")},
        {std::string("f 1 2\0 3\n", 10), malformed("2FBXASC000")},
        {"f 1 2 -0\n", "line 5: face corner \"-0\" names no point"},
        {"f 1 2 9223372036854775808\n",
         "line 5: face corner \"9223372036854775808\" names no point"},
        {"v 1x 2 3\n", "line 5: a \"v\" line without three numbers"},
        {"v 1 2 3.0.0\n", "line 5: a \"v\" line without three numbers"},
        {"v 1 2 inf\n", "line 5: a \"v\" line's coordinate \"inf\" is no finite number"},
        {"v 1 nan 3\n", "line 5: a \"v\" line's coordinate \"nan\" is no finite number"},
        {"v 1e999 2 3\n", "line 5: a \"v\" line's coordinate \"1e999\" is no finite number"},
    };
    for (const auto& [line, expected] : cases) {
        EXPECT_EQ(readingError(points + line), expected) << line;
    }
}

// A mesh below the ancestors named, parent first: a scene of its own.
SceneMesh mesh(const std::string& name, const std::vector<std::string>& ancestors, Points points) {
    SceneMesh made{name, {}, std::move(points)};
    if (!ancestors.empty()) {
        auto nodes = std::make_shared<std::vector<SceneNode>>();
        for (auto up = ancestors.rbegin(); up != ancestors.rend(); ++up) {
            nodes->push_back({*up, nodes->empty() ? kSceneRoot : nodes->size() - 1});
        }
        made.parent = {nodes, nodes->size() - 1};
    }
    return made;
}

TEST(MeshComparison, MeshesOfOneNameAreToldApartByTheirAncestors) {
    const ObjGroups groups = readFixture("obj_ancestor_names.obj");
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
    const ObjGroups groups = readFixture("obj_group_before_points.obj");
    const MeshComparison comparison =
        compareMeshes({mesh("Tri", {}, kTri), mesh("Cone", {}, kTri)}, groups);
    EXPECT_NE(comparison.failure.find("no OBJ group for mesh Cone"), std::string::npos)
        << comparison.failure;
    EXPECT_NE(comparison.failure.find("no mesh for OBJ group Quad"), std::string::npos)
        << comparison.failure;
    EXPECT_NE(describeComparison(comparison).find("FAIL"), std::string::npos);
}

TEST(MeshComparison, ComparingNoPointFailsWithAReasonAndNoNumber) {
    const ObjGroups noGroups = readText("g default\nv 1 2 3\ng Cube\n");
    EXPECT_EQ(noGroups.size(), 0u);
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

// Points so far out that their span or distance is no double gave "nan" or "inf" as the
// deviation; such a comparison fails with its reason and no number.
TEST(MeshComparison, DeviationsBeyondWhatADoubleHoldsFailWithAReasonAndNoNumber) {
    const std::string huge = "v 1e308 1e308 1e308\nv -1e308 -1e308 -1e308\nv 0 0 0\n";
    const struct {
        std::string obj;
        Points meshPoints;
        const char* reason;
    } cases[] = {
        {huge + "g Tri\nf 1 2 3\n",
         {{1e308, 1e308, 1e308}, {-1e308, -1e308, -1e308}, {0, 0, 0}},
         "the OBJ's points span more than can be measured"},
        {"v 1e308 0 0\nv 1e308 1 0\ng Tri\nf 1 2\n",
         {{1e308, 0, 0}, {1e308, 1, 0}, {-1e308, 0, 0}},
         "the deviation is more than can be measured against the OBJ's size"},
        {"v 1 1 1\ng Tri\nf 1 1 1\n",
         {{1, 1, 1}, {2, 1, 1}},
         "the deviation is more than can be measured against the OBJ's size"},
    };
    for (const auto& c : cases) {
        const MeshComparison comparison =
            compareMeshes({mesh("Tri", {}, c.meshPoints)}, readText(c.obj));
        const std::string line = describeComparison(comparison);
        EXPECT_EQ(comparison.failure, c.reason) << line;
        EXPECT_EQ(line.find("deviation / size"), std::string::npos) << line;
        EXPECT_EQ(line.find("nan"), std::string::npos) << line;
        EXPECT_EQ(line.find("inf"), std::string::npos) << line;
    }
    // Far out, yet measurable: the square of a distance of 1e194 is no double.
    const MeshComparison far = compareMeshes({mesh("Tri", {}, {{0, 0, 0}, {1e200 + 1e194, 0, 0}})},
                                             readText("v 0 0 0\nv 1e200 0 0\ng Tri\nf 1 2\n"));
    EXPECT_EQ(describeComparison(far), "meshes 1, vertices 2, max deviation / size 1e-06, ok");
}

// A name decoded from "FBXASC000" held a NUL, and the printed line ended there; one
// holding a C1 control, in UTF-8 or as a byte alone, reached the terminal raw.
TEST(MeshComparison, NamesWithUnprintableBytesArePrintedWhole) {
    const MeshComparison comparison =
        compareMeshes({mesh("Tab\tName", {}, kTri), mesh("Csi\xc2\x9bName", {}, kTri)},
                      readText("v 1 2 3\nv 0 0 0\nv 1 0 0\ng BoxFBXASC000Lid\nf 1 2 3\n"
                               "g A\x9bZ CFBXASC194FBXASC157D\nf 1 2 3\n"));
    EXPECT_EQ(describeComparison(comparison),
              "meshes 2, vertices 6, FAIL: no OBJ group for mesh TabFBXASC009Name; no OBJ group "
              "for mesh CsiFBXASC194FBXASC155Name; no mesh for OBJ group BoxFBXASC000Lid; no mesh "
              "for OBJ group AFBXASC155Z CFBXASC194FBXASC157D; no point was compared");
}

// The verdict named every unmatched mesh and group: an OBJ of a million one-face groups
// gave a line of 40 MB. It names the first five of each kind and counts the rest.
TEST(MeshComparison, TheVerdictNamesAFewOfEachKindAndCountsTheRest) {
    const auto namesFailure = [](int meshCount, int groupCount) {
        std::vector<SceneMesh> meshes;
        for (int m = 1; m <= meshCount; ++m) {
            meshes.push_back(mesh("M" + std::to_string(m), {}, kTri));
        }
        std::string obj = "v 0 0 0\n";
        for (int g = 1; g <= groupCount; ++g) {
            obj += "g G" + std::to_string(g) + "\nf 1\n";
        }
        return compareMeshes(meshes, readText(obj)).failure;
    };
    EXPECT_EQ(
        namesFailure(5, 5),
        "no OBJ group for mesh M1; no OBJ group for mesh M2; no OBJ group for mesh M3; no OBJ "
        "group for mesh M4; no OBJ group for mesh M5; no mesh for OBJ group G1; no mesh for "
        "OBJ group G2; no mesh for OBJ group G3; no mesh for OBJ group G4; no mesh for OBJ "
        "group G5; no point was compared");
    EXPECT_EQ(
        namesFailure(7, 1000),
        "no OBJ group for mesh M1; no OBJ group for mesh M2; no OBJ group for mesh M3; no OBJ "
        "group for mesh M4; no OBJ group for mesh M5; no OBJ group for 2 more meshes; no "
        "mesh for OBJ group G1; no mesh for OBJ group G2; no mesh for OBJ group G3; no mesh "
        "for OBJ group G4; no mesh for OBJ group G5; no mesh for 995 more OBJ groups; no "
        "point was compared");
}

// A scene of meshes N0 to N6, N3 a child of N2, as an FBX 6.1 text: each a triangle.
std::string sevenMeshScene() {
    std::string objects;
    std::string connections;
    for (int m = 0; m < 7; ++m) {
        const std::string name = "Model::N" + std::to_string(m);
        objects += "\tModel: \"" + name +
                   "\", \"Mesh\" {\n\t\tVertices: 1,2,3,0,0,0,1,0,0\n"
                   "\t\tPolygonVertexIndex: 0,1,-3\n\t}\n";
        connections += "\tConnect: \"OO\", \"" + name + "\", \"" +
                       (m == 3 ? "Model::N2" : "Model::Scene") + "\"\n";
    }
    return "; FBX 6.1.0 project file\nFBXHeaderExtension:  {\n\tFBXVersion: 6100\n}\n"
           "Objects:  {\n" +
           objects + "}\nConnections:  {\n" + connections + "}\n";
}

// Meshes were named last first ("no OBJ group for mesh N6; ... N5"), while groups are
// named in the OBJ's order: they follow the FBX's order, a parent before its children.
TEST(MeshComparison, MeshesAreNamedInTheFbxFilesOrder) {
    KFbxScene scene("");
    FbxDocument document;
    std::string error;
    ASSERT_TRUE(readFbxDocument(sevenMeshScene(), document, error)) << error;
    ASSERT_TRUE(buildFbxScene(document, scene, error)) << error;
    const std::vector<SceneMesh> meshes = sceneMeshes(scene);
    std::vector<std::string> names;
    for (const SceneMesh& found : meshes) {
        names.push_back(found.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"N0", "N1", "N2", "N3", "N4", "N5", "N6"}));
    EXPECT_EQ(compareMeshes(meshes, readText("v 0 0 0\ng Other\nf 1\n")).failure,
              "no OBJ group for mesh N0; no OBJ group for mesh N1; no OBJ group for mesh N2; no "
              "OBJ group for mesh N3; no OBJ group for mesh N4; no OBJ group for 2 more meshes; "
              "no mesh for OBJ group Other; no point was compared");
}

// A model of an FBX 6.1 text: a Null, or a Mesh of one triangle when it has vertices.
struct FbxModel {
    std::string name;        // "Model::" added unless it holds "::"; "Scene" for the root
    std::string parent;      // as the name; none for the root or a model above it
    std::string properties;  // lines of Properties60
    std::string vertices = "";
};

std::string property(const std::string& name, const std::string& values) {
    return "\t\t\tProperty: \"" + name + "\", \"Vector3D\", \"A+\"," + values + "\n";
}

std::string fbxText(const std::vector<FbxModel>& models) {
    std::string objects;
    std::string connections;
    const auto fullName = [](const std::string& name) {
        return name.find("::") == std::string::npos ? "Model::" + name : name;
    };
    for (const FbxModel& model : models) {
        const std::string name = fullName(model.name);
        objects += "\tModel: \"" + name + "\", \"" + (model.vertices.empty() ? "Null" : "Mesh") +
                   "\" {\n\t\tProperties60:  {\n" + model.properties + "\t\t}\n";
        if (!model.vertices.empty()) {
            objects += "\t\tVertices: " + model.vertices + "\n\t\tPolygonVertexIndex: 0,1,-3\n";
        }
        objects += "\t}\n";
        if (!model.parent.empty()) {
            connections +=
                "\tConnect: \"OO\", \"" + name + "\", \"" + fullName(model.parent) + "\"\n";
        }
    }
    return "; FBX 6.1.0 project file\nFBXHeaderExtension:  {\n\tFBXVersion: 6100\n}\n"
           "Objects:  {\n" +
           objects + "}\nConnections:  {\n" + connections + "}\n";
}

void buildScene(const std::string& text, KFbxScene& scene) {
    FbxDocument document;
    std::string error;
    ASSERT_TRUE(readFbxDocument(text, document, error)) << error;
    ASSERT_TRUE(buildFbxScene(document, scene, error)) << error;
}

// Every transform part at every level, the root's too: the kit applies each node's local
// transform and then its parent's, up to the root.
std::vector<FbxModel> transformedLevels() {
    const std::string pivots =
        property("RotationPivot", "0.5,-1,2") + property("ScalingPivot", "-0.25,0.75,1") +
        property("RotationOffset", "3,0,-1") + property("ScalingOffset", "0,1.5,0.5");
    return {
        {"Scene", "",
         property("Lcl Rotation", "-90,0,0") + property("Lcl Scaling", "2.54,2.54,2.54")},
        {"Top", "Scene",
         property("Lcl Translation", "10,-20,30") + property("Lcl Rotation", "30,45,60") +
             property("Lcl Scaling", "2,3,0.5") + pivots + property("RotationOrder", "4"),
         "1,2,3,-4,0.5,6,7,-8,0.25"},
        {"Middle", "Top",
         property("Lcl Translation", "-3,7,1.5") + property("Lcl Rotation", "-15,80,5") +
             property("PreRotation", "10,-20,30") + property("PostRotation", "-5,15,25") +
             property("RotationOrder", "2") + property("Lcl Scaling", "1,-1,2")},
        {"Lower", "Middle",
         property("Lcl Translation", "0.125,100,-7") + property("Lcl Rotation", "170,-33,12") +
             property("Lcl Scaling", "0.1,0.2,0.3") + pivots + property("RotationOrder", "5"),
         "0,0,0,1,0,0,0,1,0"},
        {"Bottom", "Lower",
         property("Lcl Translation", "5,5,5") + property("Lcl Rotation", "1,2,3") +
             property("Lcl Scaling", "7,7,7") + property("PreRotation", "90,0,-45"),
         "-1.5,2.5,1000,3,-2,1,0.001,0.002,0.003"},
        {"Side", "Middle", property("Lcl Rotation", "0,0,37"), "9,8,7,6,5,4,3,2,1"},
    };
}

// The scene's mesh nodes below the root, by the names sceneMeshes gives them.
std::map<std::string, KFbxNode*> meshNodesByName(KFbxScene& scene) {
    std::map<std::string, KFbxNode*> found;
    std::vector<KFbxNode*> open{scene.GetRootNode()};
    while (!open.empty()) {
        KFbxNode* node = open.back();
        open.pop_back();
        for (int i = 0; i < node->GetChildCount(); ++i) {
            open.push_back(node->GetChild(i));
        }
        if (node->GetMesh() != nullptr) {
            found.emplace(std::string(node->GetName()).substr(7), node);
        }
    }
    return found;
}

// Every mesh's points from sceneMeshes are its control points as the game places them
// with the kit's global transform of its node: bit for bit, a NaN matching a NaN.
void expectPlacedAsInTheGame(KFbxScene& scene) {
    const std::vector<SceneMesh> meshes = sceneMeshes(scene);
    const std::map<std::string, KFbxNode*> nodes = meshNodesByName(scene);
    ASSERT_EQ(meshes.size(), nodes.size());
    for (const SceneMesh& found : meshes) {
        const auto node = nodes.find(found.name);
        ASSERT_NE(node, nodes.end()) << found.name;
        const AffineMatrix global = getGlobalDefaultTransform(node->second);
        KFbxMesh* kitMesh = node->second->GetMesh();
        ASSERT_EQ(found.points.size(), static_cast<std::size_t>(kitMesh->GetControlPointsCount()));
        for (std::size_t c = 0; c < found.points.size(); ++c) {
            const KFbxVector4& v = kitMesh->GetControlPoints()[c];
            const KFbxVector4 placed = transformPoint(global, KFbxVector4(v[0], v[1], v[2], 1.0));
            const ObjPoint& p = found.points[c];
            ASSERT_TRUE(sameBits(p.x, placed[0])) << found.name << " point " << c << " x";
            ASSERT_TRUE(sameBits(p.y, placed[1])) << found.name << " point " << c << " y";
            ASSERT_TRUE(sameBits(p.z, placed[2])) << found.name << " point " << c << " z";
        }
    }
}

// fbx_compare composes each node's world transform from its parent's once, where
// KFbxNode::GetGlobalFromDefaultTake makes the products again for every node: the points
// are the game's, bit for bit.
TEST(SceneMeshes, WorldPointsAreThoseOfTheKitsGlobalTransformAtEveryDepth) {
    KFbxScene scene("");
    ASSERT_NO_FATAL_FAILURE(buildScene(fbxText(transformedLevels()), scene));
    std::vector<std::string> names;
    for (const SceneMesh& found : sceneMeshes(scene)) {
        names.push_back(found.name);
    }
    ASSERT_EQ(names, (std::vector<std::string>{"Top", "Lower", "Bottom", "Side"}));
    expectPlacedAsInTheGame(scene);
}

// A model named "Model::<name>" below the parent: a mesh of the points, or a null without
// them.
KFbxNode* addModel(KFbxScene& scene, KFbxNode& parent, const std::string& name,
                   const FbxDefaultTransform& transform, std::vector<KFbxVector4> points = {}) {
    KFbxNode* node = scene.CreateNode("Model::" + name);
    node->defaultTransform = transform;
    if (!points.empty()) {
        auto mesh = std::make_unique<KFbxMesh>();
        mesh->controlPoints = std::move(points);
        node->SetNodeAttribute(std::move(mesh));
    }
    parent.AddChild(node);
    return node;
}

KFbxNode* addRandomModel(KFbxScene& scene, KFbxNode& parent, const std::string& name,
                         std::mt19937_64& random) {
    std::vector<KFbxVector4> points;
    if (random() % 4 != 0) {
        for (int c = 0; c < 2; ++c) {
            const FbxTriple p = randomTriple(random, -50, 50);
            points.emplace_back(p[0], p[1], p[2], 1.0);
        }
    }
    return addModel(scene, parent, name, randomTransform(random), std::move(points));
}

// A chain of models `depth` deep below the root, meshes or nulls, with side branches; the
// root transformed three times in four, and below a chain of up to two models.
void fillRandomScene(KFbxScene& scene, int depth, std::mt19937_64& random) {
    KFbxNode* root = scene.GetRootNode();
    if (random() % 4 != 0) {
        root->defaultTransform = randomTransform(random);
    }
    KFbxNode* top = root;
    for (int above = static_cast<int>(random() % 3); above > 0; --above) {
        KFbxNode* model = scene.CreateNode("Model::Above" + std::to_string(above));
        model->defaultTransform = randomTransform(random);
        model->AddChild(top);
        top = model;
    }
    std::vector<KFbxNode*> chain{root};
    for (int level = 0; level < depth; ++level) {
        const std::string number = std::to_string(level);
        chain.push_back(addRandomModel(scene, *chain.back(), "N" + number, random));
        if (random() % 4 == 0) {
            addRandomModel(scene, *chain[random() % chain.size()], "Side" + number, random);
        }
    }
}

TEST(SceneMeshes, RandomScenesArePlacedAsInTheGame) {
    std::mt19937_64 random(11);
    for (int s = 0; s < 200; ++s) {
        KFbxScene scene("");
        fillRandomScene(scene, 1 + s % 40, random);
        SCOPED_TRACE("scene " + std::to_string(s));
        ASSERT_NO_FATAL_FAILURE(expectPlacedAsInTheGame(scene));
    }
}

// Chains A, B, C (the mesh) of uniform scales whose products overflow in one grouping
// and not in the other: grouped from the top down, as the game does, the first two are
// no numbers and the third is.
TEST(SceneMeshes, ChainsThatOverflowInOneGroupingArePlacedAsInTheGame) {
    const struct {
        double a, b, c;
        bool finite;
    } chains[] = {
        {1e200, 1e200, 1e-200, false},
        {1e300, 1e300, 0, false},
        {1e-200, 1e200, 1e200, true},
    };
    for (const auto& chain : chains) {
        KFbxScene scene("");
        FbxDefaultTransform a, b, c;
        a.scaling = {chain.a, chain.a, chain.a};
        b.scaling = {chain.b, chain.b, chain.b};
        c.scaling = {chain.c, chain.c, chain.c};
        KFbxNode* top = addModel(scene, *scene.GetRootNode(), "A", a);
        addModel(scene, *addModel(scene, *top, "B", b), "C", c, {{1, 2, 3, 1}});
        std::ostringstream scales;
        scales << "scales " << chain.a << ", " << chain.b << ", " << chain.c;
        SCOPED_TRACE(scales.str());
        expectPlacedAsInTheGame(scene);
        const std::vector<SceneMesh> meshes = sceneMeshes(scene);
        ASSERT_EQ(meshes.size(), 1u);
        EXPECT_EQ(std::isfinite(meshes[0].points[0].x), chain.finite);
    }
}

// A chain of 250 000 nested models, each turned a little and moved, a mesh at the bottom:
// a global transform recursing up the chain would overflow a stack of 8 MiB; the kit's
// loops, and the walk places the mesh as the game does.
TEST(SceneMeshes, AChainDeeperThanAStackHoldsIsPlacedAsInTheGame) {
    constexpr int kDepth = 250000;
    KFbxScene scene("");
    FbxDefaultTransform step;
    step.translation = {1, 0, 0};
    step.rotation = {0, 0, 0.001};
    KFbxNode* parent = scene.GetRootNode();
    for (int level = 0; level < kDepth; ++level) {
        parent = addModel(scene, *parent, "N" + std::to_string(level), step);
    }
    addModel(scene, *parent, "Bottom", step, {{1, 2, 3, 1}});
    expectPlacedAsInTheGame(scene);
}

// A file whose scene root is connected below a model X moved by (100, 0, 0): the game
// places the root's mesh M with X's move, and fbx_compare checks it with the move.
TEST(SceneMeshes, AModelAboveTheRootMovesItsMeshesAsInTheGame) {
    KFbxScene scene("");
    ASSERT_NO_FATAL_FAILURE(buildScene(fbxText({{"X", "", property("Lcl Translation", "100,0,0")},
                                                {"Scene", "X", ""},
                                                {"M", "Scene", "", "1,2,3,0,0,0,1,0,0"}}),
                                       scene));
    const std::vector<SceneMesh> meshes = sceneMeshes(scene);
    const std::string face = "g M\nf 1 2 3\n";
    const std::string unmoved =
        describeComparison(compareMeshes(meshes, readText("v 1 2 3\nv 0 0 0\nv 1 0 0\n" + face)));
    EXPECT_NE(unmoved.find("FAIL"), std::string::npos) << unmoved;
    EXPECT_EQ(describeComparison(
                  compareMeshes(meshes, readText("v 101 2 3\nv 100 0 0\nv 101 0 0\n" + face))),
              "meshes 1, vertices 3, max deviation / size 0, ok");
}

// The ancestors' names, parent first, as a mesh's table of nodes gives them.
std::vector<std::string> ancestorNames(const SceneMesh& found) {
    std::vector<std::string> names;
    for (std::size_t up = found.parent.node; up != kSceneRoot;
         up = (*found.parent.nodes)[up].parent) {
        names.push_back((*found.parent.nodes)[up].name);
    }
    return names;
}

// Every mesh of a scene shares one table of the nodes above meshes, each name once.
TEST(SceneMeshes, MeshesShareTheirAncestorsNames) {
    KFbxScene scene("");
    ASSERT_NO_FATAL_FAILURE(buildScene(fbxText(transformedLevels()), scene));
    const std::vector<SceneMesh> meshes = sceneMeshes(scene);
    ASSERT_EQ(meshes.size(), 4u);
    const std::vector<std::vector<std::string>> ancestors{
        {}, {"Middle", "Top"}, {"Lower", "Middle", "Top"}, {"Middle", "Top"}};
    for (std::size_t m = 0; m < meshes.size(); ++m) {
        EXPECT_EQ(ancestorNames(meshes[m]), ancestors[m]) << meshes[m].name;
        EXPECT_EQ(meshes[m].parent.nodes, meshes[0].parent.nodes) << meshes[m].name;
    }
    ASSERT_NE(meshes[0].parent.nodes, nullptr);
    EXPECT_EQ(meshes[0].parent.nodes->size(), 3u);  // Top, Middle, Lower: not Bottom or Side
}

// A chain of meshes, each the child of the one before and named N<level>, each a triangle
// moved by (1, 0, 0) from its parent's.
std::string meshChain(int length) {
    std::vector<FbxModel> models;
    for (int i = 0; i < length; ++i) {
        models.push_back({"N" + std::to_string(i), i == 0 ? "Scene" : "N" + std::to_string(i - 1),
                          property("Lcl Translation", "1,0,0"), "0,0,0,1,0,0,0,1,0"});
    }
    return fbxText(models);
}

// The OBJ points of the triangle of meshChain's mesh at the level, after the given ones.
std::string chainPoints(int level) {
    const std::string x = std::to_string(level + 1);
    const std::string next = std::to_string(level + 2);
    return "v " + x + " 0 0\nv " + next + " 0 0\nv " + x + " 1 0\n";
}

TEST(SceneMeshes, ADeepChainIsComparedAtEveryDepth) {
    constexpr int kLength = 300;
    KFbxScene scene("");
    ASSERT_NO_FATAL_FAILURE(buildScene(meshChain(kLength), scene));
    const std::vector<SceneMesh> meshes = sceneMeshes(scene);
    ASSERT_EQ(meshes.size(), static_cast<std::size_t>(kLength));
    EXPECT_EQ(ancestorNames(meshes.back()).size(), static_cast<std::size_t>(kLength - 1));
    EXPECT_EQ(ancestorNames(meshes.back()).back(), "N0");
    std::string obj;
    for (int i = 0; i < kLength; ++i) {
        obj += chainPoints(i) + "f -3 -2 -1\n";
    }
    const MeshComparison comparison = compareMeshes(meshes, readText(obj));
    EXPECT_EQ(describeComparison(comparison),
              "meshes 300, vertices 900, max deviation / size 0, ok");
}

// A mesh's ancestors' names explain a group's names at any depth, and only while the
// walk is below them: the Child below Uncle is not explained by Parent, its cousin's
// parent, whose group comes first.
TEST(MeshComparison, AncestorsNamesExplainGroupNamesAtDepth) {
    const std::string tri = "0,0,0,1,0,0,0,1,0";
    KFbxScene meshes("");
    ASSERT_NO_FATAL_FAILURE(
        buildScene(fbxText({{"Grandparent", "Scene", ""},
                            {"Parent", "Grandparent", ""},
                            {"Child", "Parent", "", tri},
                            {"Uncle", "Grandparent", ""},
                            {"Copy::Child", "Uncle", property("Lcl Translation", "5,0,0"), tri}}),
                   meshes));
    const std::vector<SceneMesh> found = sceneMeshes(meshes);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(ancestorNames(found[0]), (std::vector<std::string>{"Parent", "Grandparent"}));
    EXPECT_EQ(ancestorNames(found[1]), (std::vector<std::string>{"Uncle", "Grandparent"}));
    const std::string obj =
        "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 5 0 0\nv 6 0 0\nv 5 1 0\nv 9 9 9\n"
        "g Child Extra\nf 7 7 7\n"
        "g Grandparent Parent Child\nf 1 2 3\n"
        "g Grandparent Uncle Child\nf 4 5 6\n";
    const MeshComparison comparison = compareMeshes(found, readText(obj));
    EXPECT_EQ(describeComparison(comparison),
              "meshes 2, vertices 6, max deviation / size 0, FAIL: no mesh for OBJ group Child "
              "Extra");
    EXPECT_EQ(comparison.comparedPoints, 12u);
}

// Of groups that leave as many names unexplained, the first in the OBJ; a name listed
// twice counts twice, and the mesh's own name listed twice is explained twice.
TEST(MeshComparison, TheFirstOfEquallyGoodGroupsWins) {
    const std::string points = "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 7 7 7\n";
    const Points tri{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const struct {
        std::string groups;
        const char* unmatched;
    } cases[] = {
        {"g Tri A\nf 1 2 3\ng Tri B\nf 4\n", "Tri B"},
        {"g Tri B\nf 1 2 3\ng Tri A\nf 4\n", "Tri A"},
        {"g Tri X\nf 1 2 3\ng Tri Parent Y\nf 4\n", "Tri Parent Y"},
        {"g Tri Y Parent\nf 1 2 3\ng Tri X\nf 4\n", "Tri X"},
        {"g Tri X X\nf 4\ng Tri Tri X\nf 1 2 3\n", "Tri X X"},
        {"g Tri Parent X\nf 4\ng Tri Parent Parent\nf 1 2 3\n", "Tri Parent X"},
    };
    for (const auto& c : cases) {
        const MeshComparison comparison =
            compareMeshes({mesh("Tri", {"Parent", "Top"}, tri)}, readText(points + c.groups));
        EXPECT_EQ(comparison.failure, std::string("no mesh for OBJ group ") + c.unmatched)
            << c.groups;
        EXPECT_EQ(comparison.relativeDeviation, 0.0) << c.groups;
    }
}

// Side by side, each mesh with its group among many that hold its name and another's.
TEST(MeshComparison, AWideSceneMatchesEachMeshWithItsOwnGroup) {
    constexpr int kCount = 500;
    std::vector<FbxModel> models;
    for (int i = 0; i < kCount; ++i) {
        models.push_back({"N" + std::to_string(i), "Scene",
                          property("Lcl Translation", std::to_string(i) + ",0,0"),
                          "1,0,0,2,0,0,1,1,0"});
    }
    KFbxScene scene("");
    ASSERT_NO_FATAL_FAILURE(buildScene(fbxText(models), scene));
    std::string obj = "v 0 0 -1\n";
    for (int i = kCount; i-- > 0;) {
        obj += "g N" + std::to_string(i) + " N" + std::to_string(i + 1) + "\nf 1\n";
    }
    for (int i = kCount; i-- > 0;) {
        obj += chainPoints(i) + "g N" + std::to_string(i) + "\nf -3 -2 -1\n";
    }
    const MeshComparison comparison = compareMeshes(sceneMeshes(scene), readText(obj));
    EXPECT_EQ(comparison.relativeDeviation, 0.0) << comparison.failure;
    EXPECT_EQ(comparison.comparedPoints, 6u * kCount);
    EXPECT_EQ(comparison.failure,
              "no mesh for OBJ group N499 N500; no mesh for OBJ group N498 N499; no mesh for OBJ "
              "group N497 N498; no mesh for OBJ group N496 N497; no mesh for OBJ group N495 N496; "
              "no mesh for 495 more OBJ groups");
}

// A chain whose groups list the mesh's parent, as some exporters write "g Parent Child",
// each after a group of its name and an unknown one.
TEST(MeshComparison, ADeepChainMatchesGroupsListingAncestors) {
    constexpr int kLength = 200;
    KFbxScene scene("");
    ASSERT_NO_FATAL_FAILURE(buildScene(meshChain(kLength), scene));
    std::string obj = "v 0 0 -1\n";
    for (int i = 0; i < kLength; ++i) {
        const std::string name = "N" + std::to_string(i);
        const std::string parent = i == 0 ? "" : " N" + std::to_string(i - 1);
        obj += "g " + name + " Unknown\nf 1\n" + chainPoints(i) + "g" + parent + " " + name +
               "\nf -3 -2 -1\n";
    }
    const MeshComparison comparison = compareMeshes(sceneMeshes(scene), readText(obj));
    EXPECT_EQ(comparison.relativeDeviation, 0.0) << comparison.failure;
    EXPECT_EQ(comparison.comparedPoints, 6u * kLength);
    EXPECT_NE(comparison.failure.find("no mesh for OBJ group N0 Unknown; no mesh for OBJ group N1 "
                                      "Unknown;"),
              std::string::npos)
        << comparison.failure;
    EXPECT_NE(comparison.failure.find("no mesh for 195 more OBJ groups"), std::string::npos)
        << comparison.failure;
}

// The matching rule as written: for each mesh, each group's names counted against the
// mesh's name and its ancestors' names.
std::optional<std::size_t> groupByTheRule(const std::string& name,
                                          const std::vector<std::string>& ancestors,
                                          const ObjGroups& groups) {
    std::optional<std::size_t> best;
    std::size_t bestUnexplained = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const ObjNames names = groups.names(g);
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            continue;
        }
        const std::size_t unexplained =
            std::count_if(names.begin(), names.end(), [&](std::string_view held) {
                return held != name &&
                       std::find(ancestors.begin(), ancestors.end(), held) == ancestors.end();
            });
        if (!best || unexplained < bestUnexplained) {
            best = g;
            bestUnexplained = unexplained;
        }
    }
    return best;
}

// Scenes of few names, repeated among a mesh's ancestors and its own, in tables of nodes
// whose parents do not come just before their children, against groups of few names,
// repeated too: each mesh is matched with the group the rule gives.
TEST(MeshComparison, MatchingFollowsTheRuleForRepeatedNames) {
    std::mt19937 random(33);
    const auto below = [&random](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const std::string letters = "ABCDEF";
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Groups of one point each, at (g, 0, 0), of names unlike every other group's.
        std::set<std::string> lines;
        std::string obj;
        while (lines.size() < 30) {
            std::string line = "g";
            for (std::size_t n = below(4) + 1; n > 0; --n) {
                line += std::string(" ") + letters[below(letters.size())];
            }
            if (lines.insert(line).second) {
                obj += "v " + std::to_string(lines.size() - 1) + " 0 0\n" + line + "\nf -1\n";
            }
        }
        const ObjGroups groups = readText(obj);
        ASSERT_EQ(groups.size(), 30u);
        auto nodes = std::make_shared<std::vector<SceneNode>>();
        for (std::size_t n = 0; n < 40; ++n) {
            const std::size_t parent = n == 0 || below(5) == 0 ? kSceneRoot : below(n);
            nodes->push_back({std::string(1, letters[below(5)]), parent});
        }
        std::vector<SceneMesh> meshes;
        std::size_t matched = 0;
        for (int m = 0; m < 60; ++m) {
            const std::string name(1, letters[below(5)]);
            SceneMesh made = below(6) == 0   ? mesh(name, {}, {})
                             : below(6) == 0 ? mesh(name, {"A", "B", "A"}, {})
                                             : SceneMesh{name, {nodes, below(nodes->size())}, {}};
            const std::optional<std::size_t> g = groupByTheRule(name, ancestorNames(made), groups);
            made.points = {{g ? static_cast<double>(*g) : -1.0, 0, 0}};
            matched += g ? 1 : 0;
            meshes.push_back(std::move(made));
        }
        const MeshComparison comparison = compareMeshes(meshes, groups);
        ASSERT_GT(matched, 0u);
        EXPECT_EQ(comparison.relativeDeviation, 0.0) << comparison.failure;
        EXPECT_EQ(comparison.comparedPoints, 2 * matched);
    }
}

// Points of "nan" or "1.#INF" gave "the deviation is more than can be measured": the
// verdict names the mesh they belong to, and the other meshes are still measured.
TEST(MeshComparison, MeshesWhosePointsAreNoFiniteNumbersAreNamed) {
    const ObjGroups twoGroups = readFixture("obj_object_lines.obj");
    const ObjGroups oneUnnamed = readFixture("obj_without_groups.obj");
    const Points notFinite[] = {{{NAN, 2, 3}, {0, 0, 0}, {1, 0, 0}},
                                {{1, 2, 3}, {0, INFINITY, 0}, {1, 0, 0}},
                                {{1, 2, 3}, {0, 0, 0}, {1, 0, -INFINITY}}};
    for (const Points& points : notFinite) {
        SCOPED_TRACE(describe(points));
        const MeshComparison one = compareMeshes({mesh("Tri", {}, points)}, twoGroups);
        EXPECT_EQ(one.failure,
                  "no mesh for OBJ group Second Tri; points that are no finite numbers in mesh "
                  "Tri; no point was compared");
        const MeshComparison withOther =
            compareMeshes({mesh("Tri", {}, points), mesh("Second Tri", {}, kSecondTri)}, twoGroups);
        EXPECT_EQ(describeComparison(withOther),
                  "meshes 2, vertices 6, max deviation / size 0, FAIL: points that are no finite "
                  "numbers in mesh Tri");
        const MeshComparison together = compareMeshes(
            {mesh("Second Tri", {}, kSecondTri), mesh("Tri", {}, points)}, oneUnnamed);
        EXPECT_EQ(together.failure,
                  "points that are no finite numbers in mesh Tri; no point was compared");
    }
}

// The OBJ's size is that of every matched group, also one whose mesh could not be
// compared: a deviation is not made larger by a mesh that failed for another reason.
TEST(MeshComparison, TheObjsSizeHoldsGroupsWhoseMeshWasNotCompared) {
    const Points raised{{5, 0, 0.001}, {6, 0, 0.001}, {6, 1, 0.001}};
    const MeshComparison comparison = compareMeshes(
        {mesh("Tri", {}, {{NAN, 2, 3}, {0, 0, 0}, {1, 0, 0}}), mesh("Second Tri", {}, raised)},
        readFixture("obj_object_lines.obj"));
    ASSERT_TRUE(comparison.relativeDeviation) << comparison.failure;
    EXPECT_DOUBLE_EQ(*comparison.relativeDeviation, 0.001 / 7);  // the box from 0 to (6, 2, 3)
}

// As the kit reads them from an FBX file.
TEST(MeshComparison, PointsOfNanOrInfinityInAnFbxFileAreNamed) {
    const std::string fbx = readBytes(fixturePath("fbx5_root_rotated_scaled.fbx"));
    const std::string written = "Vertices: 1,2,3,";
    ASSERT_NE(fbx.find(written), std::string::npos);
    for (const char* coordinate : {"nan", "1.#INF", "-1.#INF"}) {
        std::string text = fbx;
        text.replace(text.find(written), written.size(),
                     std::string("Vertices: ") + coordinate + ",2,3,");
        KFbxScene scene("");
        FbxDocument document;
        std::string error;
        ASSERT_TRUE(readFbxDocument(text, document, error)) << coordinate << ": " << error;
        ASSERT_TRUE(buildFbxScene(document, scene, error)) << coordinate << ": " << error;
        EXPECT_EQ(compareMeshes(sceneMeshes(scene), readFixture("obj_rotated_root.obj")).failure,
                  "points that are no finite numbers in mesh Tri; no point was compared")
            << coordinate;
    }
}

// The kit's reading of an FBX 5.0 file with a rotated and scaled root, checked the way
// fbx_compare checks other programs' files.
TEST(MeshComparison, Fbx50FilesMatchTheirWorldSpaceObj) {
    const ObjGroups groups = readFixture("obj_rotated_root.obj");
    for (const char* fixture :
         {"fbx5_root_rotated_scaled.fbx", "fbx5_root_rotated_scaled_binary.fbx"}) {
        KFbxScene scene("");
        FbxDocument document;
        std::string error;
        ASSERT_TRUE(readFbxDocument(readBytes(fixturePath(fixture)), document, error)) << error;
        ASSERT_TRUE(buildFbxScene(document, scene, error)) << error;
        const MeshComparison comparison = compareMeshes(sceneMeshes(scene), groups);
        EXPECT_EQ(comparison.failure, "") << fixture << ": " << describeComparison(comparison);
        ASSERT_TRUE(comparison.relativeDeviation) << fixture;
        EXPECT_LT(*comparison.relativeDeviation, 1e-6) << fixture;
    }
}

}  // namespace
