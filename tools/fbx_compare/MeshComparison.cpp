#include "tools/fbx_compare/MeshComparison.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "tools/fbx_compare/FailureList.h"
#include "tools/fbx_compare/FbxAsciiEscapes.h"
#include "tools/fbx_compare/GroupMatching.h"
#include "tools/fbx_compare/LargestNearest.h"
#include "tools/fbx_compare/PointBox.h"
#include "tools/fbx_compare/PointTree.h"

namespace {

constexpr double kTolerance = 1e-4;

struct Failures {
    FailureList meshesWithoutGroup{"no OBJ group for ", "mesh", "meshes"};
    FailureList groupsWithoutMesh{"no mesh for ", "OBJ group", "OBJ groups"};
    FailureList meshesNotFinite{"points that are no finite numbers in ", "mesh", "meshes"};
    FailureList meshesWithoutPoints{"no points in ", "mesh", "meshes"};

    std::string text() const {
        return meshesWithoutGroup.text() + groupsWithoutMesh.text() + meshesNotFinite.text() +
               meshesWithoutPoints.text();
    }
};

std::string joined(ObjNames names) {
    std::string text;
    for (const std::string_view name : names) {
        text += (text.empty() ? "" : " ") + printableText(name);
    }
    return text.empty() ? "(unnamed)" : text;
}

// Meshes and the OBJ group they are compared with, point set against point set.
struct PointPair {
    std::string name;                      // the mesh's, or "(all meshes)"
    std::vector<const SceneMesh*> meshes;  // one, or all for an OBJ of one unnamed group
    std::size_t group;
};

std::vector<PointPair> pairUp(const std::vector<SceneMesh>& meshes, const ObjGroups& groups,
                              Failures& failures) {
    std::vector<PointPair> pairs;
    if (groups.size() == 1 && groups.names(0).empty()) {
        PointPair all{"(all meshes)", {}, 0};
        for (const SceneMesh& mesh : meshes) {
            all.meshes.push_back(&mesh);
        }
        pairs.push_back(std::move(all));
        return pairs;
    }
    const std::vector<std::optional<std::size_t>> matched =
        GroupMatching(meshes, groups).groupOfEachMesh();
    std::vector<bool> groupMatched(groups.size(), false);
    for (std::size_t m = 0; m < meshes.size(); ++m) {
        const SceneMesh& mesh = meshes[m];
        const std::optional<std::size_t> g = matched[m];
        if (!g) {
            failures.meshesWithoutGroup.add([&mesh] { return printableText(mesh.name); });
            continue;
        }
        groupMatched[*g] = true;
        pairs.push_back({mesh.name, {&mesh}, *g});
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (!groupMatched[g]) {
            failures.groupsWithoutMesh.add([&groups, g] { return joined(groups.names(g)); });
        }
    }
    return pairs;
}

bool allFinite(const std::vector<ObjPoint>& points) {
    return std::all_of(points.begin(), points.end(), [](const ObjPoint& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    });
}

// The points of the pair's meshes; none when some are no finite numbers (each such mesh
// named) or when there are none (the pair named).
std::vector<ObjPoint> scenePoints(const PointPair& pair, Failures& failures) {
    std::vector<ObjPoint> points;
    bool finite = true;
    for (const SceneMesh* mesh : pair.meshes) {
        if (!allFinite(mesh->points)) {
            failures.meshesNotFinite.add([mesh] { return printableText(mesh->name); });
            finite = false;
        }
        points.insert(points.end(), mesh->points.begin(), mesh->points.end());
    }
    if (!finite) {
        return {};
    }
    if (points.empty()) {
        failures.meshesWithoutPoints.add([&pair] { return printableText(pair.name); });
    }
    return points;
}

// A mesh's points (or all meshes' points) that are compared with an OBJ group.
struct ComparedPair {
    std::vector<ObjPoint> scene;
    std::size_t group;
};

double relativeTo(double size, double distance) {
    return size > 0 ? distance / size : (distance > 0 ? INFINITY : 0.0);
}

bool withinTolerance(double relative) {
    return relative <= kTolerance;
}

// The largest distance whose ratio to the size is within the tolerance, as the verdict
// rounds it: the ratio only grows with the distance, and the product is at most a few
// steps of a double off. Beyond any size that can be measured, every distance.
double largestDistanceWithin(double size) {
    if (!std::isfinite(size)) {
        return INFINITY;
    }
    double distance = kTolerance * size;
    while (distance > 0 && !withinTolerance(relativeTo(size, distance))) {
        distance = std::nextafter(distance, 0.0);
    }
    for (double next = std::nextafter(distance, INFINITY); withinTolerance(relativeTo(size, next));
         next = std::nextafter(next, INFINITY)) {
        distance = next;
    }
    return distance;
}

// The largest distance relative to the OBJ's size, or why it is no number.
std::string measureDeviation(double largest, double size, std::optional<double>& deviation) {
    if (!std::isfinite(size)) {
        return "; the OBJ's points span more than can be measured";
    }
    const double relative = relativeTo(size, largest);
    if (!std::isfinite(relative)) {
        return "; the deviation is more than can be measured against the OBJ's size";
    }
    deviation = relative;
    return withinTolerance(relative) ? "" : "; deviation beyond 1e-4";
}

}  // namespace

MeshComparison compareMeshes(const std::vector<SceneMesh>& meshes, const ObjGroups& groups,
                             const ComparisonProgress& progress) {
    if (progress) {
        progress(0.0);
    }
    MeshComparison result;
    result.meshes = meshes.size();
    for (const SceneMesh& mesh : meshes) {
        result.vertices += mesh.points.size();
    }
    Failures failures;
    // The size comes first, so that the searches know which distances the verdict takes
    // as ok. The OBJ side of a pair is copied only when it is compared, so that one pair's
    // copy is held at a time: groups may share points, each copied for every group.
    PointBox objBox;  // of the OBJ points of every pair, compared or not
    std::vector<ComparedPair> compared;
    for (const PointPair& pair : pairUp(meshes, groups, failures)) {
        groups.forEachPoint(pair.group,
                            [&objBox](const ObjPoint& p) { objBox.extend(&p, &p + 1); });
        std::vector<ObjPoint> scene = scenePoints(pair, failures);
        if (!scene.empty()) {
            result.comparedPoints += scene.size() + groups.pointCount(pair.group);
            compared.push_back({std::move(scene), pair.group});
        }
    }
    const double size = pointDistance(objBox.low, objBox.high);
    LargestNearest largest(result.comparedPoints, largestDistanceWithin(size), progress);
    for (const ComparedPair& pair : compared) {
        largest.measure(pair.scene, groups.points(pair.group));
    }
    std::string failure = failures.text();
    if (result.comparedPoints == 0) {
        failure += "; no point was compared";
    } else {
        failure += measureDeviation(largest.distance(), size, result.relativeDeviation);
    }
    result.failure = failure.empty() ? "" : failure.substr(2);
    return result;
}

std::string describeComparison(const MeshComparison& comparison) {
    char counts[128];
    std::snprintf(counts, sizeof counts, "meshes %zu, vertices %zu", comparison.meshes,
                  comparison.vertices);
    std::string line = counts;
    if (comparison.relativeDeviation) {
        char deviation[64];
        std::snprintf(deviation, sizeof deviation, ", max deviation / size %.3g",
                      *comparison.relativeDeviation);
        line += deviation;
    }
    return line + (comparison.failure.empty() ? ", ok" : ", FAIL: " + comparison.failure);
}
