#include "tools/fbx_compare/MeshComparison.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/fbx_compare/FbxAsciiEscapes.h"

namespace {

constexpr double kTolerance = 1e-4;

// Without squaring, so that points far out do not overflow.
double distance(const ObjPoint& a, const ObjPoint& b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// The largest distance from a point of one set to the nearest point of the other.
double oneWay(const std::vector<ObjPoint>& from, const std::vector<ObjPoint>& to) {
    double largest = 0.0;
    for (const ObjPoint& p : from) {
        double nearest = INFINITY;
        for (const ObjPoint& q : to) {
            nearest = std::min(nearest, distance(p, q));
        }
        largest = std::max(largest, nearest);
    }
    return largest;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : " ") + printableText(name);
    }
    return text.empty() ? "(unnamed)" : text;
}

// Names of the group that are neither the mesh's nor an ancestor's; -1 when the group
// does not hold the mesh's name at all.
int unexplainedNames(const SceneMesh& mesh, const ObjGroup& group) {
    if (std::find(group.names.begin(), group.names.end(), mesh.name) == group.names.end()) {
        return -1;
    }
    int unexplained = 0;
    for (const std::string& name : group.names) {
        const bool explained =
            name == mesh.name ||
            std::find(mesh.ancestors.begin(), mesh.ancestors.end(), name) != mesh.ancestors.end();
        unexplained += explained ? 0 : 1;
    }
    return unexplained;
}

// The group index matched with the mesh, or -1.
int matchingGroup(const SceneMesh& mesh, const std::vector<ObjGroup>& groups) {
    int best = -1;
    int bestUnexplained = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int unexplained = unexplainedNames(mesh, groups[g]);
        if (unexplained >= 0 && (best < 0 || unexplained < bestUnexplained)) {
            best = static_cast<int>(g);
            bestUnexplained = unexplained;
        }
    }
    return best;
}

struct PointPair {
    std::string meshName;
    std::vector<ObjPoint> scene;
    std::vector<ObjPoint> obj;
};

// The point sets to compare, and the failures of matching.
std::vector<PointPair> pairUp(const std::vector<SceneMesh>& meshes,
                              const std::vector<ObjGroup>& groups, std::string& failure) {
    std::vector<PointPair> pairs;
    if (groups.size() == 1 && groups[0].names.empty()) {
        PointPair all{"(all meshes)", {}, groups[0].points};
        for (const SceneMesh& mesh : meshes) {
            all.scene.insert(all.scene.end(), mesh.points.begin(), mesh.points.end());
        }
        pairs.push_back(std::move(all));
        return pairs;
    }
    std::vector<bool> groupMatched(groups.size(), false);
    for (const SceneMesh& mesh : meshes) {
        const int g = matchingGroup(mesh, groups);
        if (g < 0) {
            failure += "; no OBJ group for mesh " + printableText(mesh.name);
            continue;
        }
        groupMatched[g] = true;
        pairs.push_back({mesh.name, mesh.points, groups[g].points});
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (!groupMatched[g]) {
            failure += "; no mesh for OBJ group " + joined(groups[g].names);
        }
    }
    return pairs;
}

double diagonal(const std::vector<PointPair>& pairs) {
    ObjPoint low{INFINITY, INFINITY, INFINITY};
    ObjPoint high{-INFINITY, -INFINITY, -INFINITY};
    for (const PointPair& pair : pairs) {
        for (const ObjPoint& p : pair.obj) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
    }
    return distance(low, high);
}

// The largest distance relative to the OBJ's size, or why it is no number.
std::string measureDeviation(double largest, double size, std::optional<double>& deviation) {
    if (!std::isfinite(size)) {
        return "; the OBJ's points span more than can be measured";
    }
    const double relative = size > 0 ? largest / size : (largest > 0 ? INFINITY : 0.0);
    if (!std::isfinite(relative)) {
        return "; the deviation is more than can be measured against the OBJ's size";
    }
    deviation = relative;
    return relative <= kTolerance ? "" : "; deviation beyond 1e-4";
}

}  // namespace

MeshComparison compareMeshes(const std::vector<SceneMesh>& meshes,
                             const std::vector<ObjGroup>& groups) {
    MeshComparison result;
    result.meshes = meshes.size();
    for (const SceneMesh& mesh : meshes) {
        result.vertices += mesh.points.size();
    }
    std::string failure;
    const std::vector<PointPair> pairs = pairUp(meshes, groups, failure);
    double largest = 0.0;
    for (const PointPair& pair : pairs) {
        if (pair.scene.empty()) {
            failure += "; no points in mesh " + printableText(pair.meshName);
            continue;
        }
        result.comparedPoints += pair.scene.size() + pair.obj.size();
        largest = std::max({largest, oneWay(pair.scene, pair.obj), oneWay(pair.obj, pair.scene)});
    }
    if (result.comparedPoints == 0) {
        failure += "; no point was compared";
    } else {
        failure += measureDeviation(largest, diagonal(pairs), result.relativeDeviation);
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
