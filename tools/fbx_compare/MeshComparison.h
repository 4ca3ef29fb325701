// Compares the meshes of an FBX scene, in world space, with the groups of an OBJ file.
//
// A mesh is matched with the group that holds its name and the fewest names that are
// neither its own nor an ancestor's (the first such group in the OBJ); an OBJ whose one
// group is unnamed is compared with all meshes together. Each matched pair is compared
// point set against point set, both ways; the result is the largest distance from a
// point to the nearest of the other set, divided by the diagonal of the compared OBJ
// points' bounding box, measured as LargestNearest.h says: never above the brute force's
// figure and at most 1e-10 of it below, in O(N log N) for sets that agree, sets moved or
// scaled apart and copies nested inside. It is ok within 1e-4 (the ratio as a double
// rounds it), with every mesh and group matched and at least one point compared, and
// that verdict is exact: the brute force's, even where the printed figure lies a little
// below its figure. Otherwise it
// says why not, naming at most a few meshes or groups of each kind of failure and
// counting the rest. A mesh whose world-space points are not all finite numbers is
// named and not compared. Where the ratio is no finite number (points of some 1e308
// span more than a double holds), the comparison fails with that reason and gives no
// number.
//
// Matching costs a look-up per name of the OBJ in an index of the scene's names; one
// depth-first walk of the scene that keeps, for each group, how many of its names the
// path from the root explains (a node with children costs the groups holding its name);
// and for each mesh one look at each group holding its name. That is linear in the scene
// and the OBJ's names, wide or deep, with a group per mesh or groups listing ancestors.
// Still quadratic: many meshes of one name against many groups holding it (N meshes
// "Box", each below its own parent, and groups "g Box Parent<i>": N x N looks), and many
// nodes with children of one name that many groups hold. The kit keeps one model of a
// name, so in a file's scene only names that differ before "::" can repeat.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/fbx_compare/ObjGroups.h"

// A node of a scene that is some mesh's ancestor, below the scene's root: its name and
// its parent's place in the table of such nodes that the scene's meshes share, so that a
// deep scene holds each name once. A parent stands before its children.
struct SceneNode {
    std::string name;    // without a "Model::" prefix
    std::size_t parent;  // kSceneRoot for a child of the scene's root
};
inline constexpr std::size_t kSceneRoot = static_cast<std::size_t>(-1);

// A mesh's parent: a place in its scene's table of nodes. {} for a child of the root.
struct SceneParent {
    std::shared_ptr<const std::vector<SceneNode>> nodes;  // may be null for a root child
    std::size_t node = kSceneRoot;                        // in nodes
};

struct SceneMesh {
    std::string name;              // without a "Model::" prefix
    SceneParent parent;            // its ancestors' names, parent first, through the table
    std::vector<ObjPoint> points;  // control points in world space
};

struct MeshComparison {
    std::size_t meshes = 0;
    std::size_t vertices = 0;                 // control points of every mesh
    std::size_t comparedPoints = 0;           // of both sides
    std::optional<double> relativeDeviation;  // when points were compared and it is finite
    std::string failure;                      // empty when ok; names in printable form
};

// Told now and then while meshes are compared, with the share of all points that is done:
// 0 when the comparison begins, 1 the last time, so that a long comparison can be shown
// advancing.
using ComparisonProgress = std::function<void(double shareDone)>;

MeshComparison compareMeshes(const std::vector<SceneMesh>& meshes, const ObjGroups& groups,
                             const ComparisonProgress& progress = {});

// The one-line verdict fbx_compare prints.
std::string describeComparison(const MeshComparison& comparison);
