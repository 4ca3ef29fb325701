#include "tools/fbx_compare/MeshComparison.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "tools/fbx_compare/FailureList.h"
#include "tools/fbx_compare/FbxAsciiEscapes.h"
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

// Each mesh's group by the rule in MeshComparison.h, found through an index of the names
// the scene holds: for each, the groups that hold it and how often. One depth-first walk
// of the scene's table of nodes keeps the names on the path from the root, each counted
// once however often it stands there, and for each group how many of its names they
// explain: a mesh then weighs only the groups of its name, each at once.
class GroupMatching {
public:
    GroupMatching(const std::vector<SceneMesh>& meshes, const ObjGroups& groups);

    // Each mesh's group, or none, in the meshes' order.
    std::vector<std::optional<std::size_t>> groupOfEachMesh();

private:
    using NameId = std::uint32_t;

    // A group that holds some name of the scene.
    struct HeldGroup {
        std::size_t group;        // in the OBJ
        std::uint32_t names;      // all its names, each time it lists one
        std::uint32_t explained;  // of those, the ones the names on the path are
    };
    // A group holding a name, count times.
    struct Holding {
        std::uint32_t heldGroup;
        std::uint32_t count;
    };
    // A table of nodes that some meshes share, with those meshes.
    struct Table {
        const std::vector<SceneNode>* nodes;
        std::vector<NameId> names;  // each node's
        std::vector<std::size_t> meshes;
    };

    NameId nameId(std::string_view name);
    void indexGroups(const ObjGroups& groups);
    void enter(NameId name);
    void leave(NameId name);
    std::optional<std::size_t> bestGroup(NameId meshName) const;
    void walk(const Table& table, std::vector<std::optional<std::size_t>>& found);

    const std::vector<SceneMesh>& meshes;
    std::unordered_map<std::string_view, NameId> ids;  // views of the meshes' and tables' names
    std::vector<NameId> meshNames;
    std::vector<Table> tables;
    std::vector<HeldGroup> heldGroups;      // in the OBJ's order
    std::vector<std::size_t> firstHolding;  // of each name in holdings, and the end
    std::vector<Holding> holdings;          // a name's in the OBJ's order
    std::vector<std::uint32_t> onPath;      // how often each name stands on the path
};

GroupMatching::GroupMatching(const std::vector<SceneMesh>& meshes, const ObjGroups& groups)
    : meshes(meshes) {
    std::unordered_map<const std::vector<SceneNode>*, std::size_t> tableOf;
    for (std::size_t m = 0; m < meshes.size(); ++m) {
        const SceneMesh& mesh = meshes[m];
        meshNames.push_back(nameId(mesh.name));
        if (mesh.parent.node == kSceneRoot) {
            continue;
        }
        const auto [place, added] = tableOf.emplace(mesh.parent.nodes.get(), tables.size());
        if (added) {
            Table table{mesh.parent.nodes.get(), {}, {}};
            for (const SceneNode& node : *table.nodes) {
                table.names.push_back(nameId(node.name));
            }
            tables.push_back(std::move(table));
        }
        tables[place->second].meshes.push_back(m);
    }
    onPath.assign(ids.size(), 0);
    indexGroups(groups);
}

GroupMatching::NameId GroupMatching::nameId(std::string_view name) {
    return ids.emplace(name, static_cast<NameId>(ids.size())).first->second;
}

// Only names of the scene are indexed: an OBJ of millions of other names costs a look-up
// each and no memory.
void GroupMatching::indexGroups(const ObjGroups& groups) {
    std::vector<std::pair<NameId, Holding>> found;
    std::vector<NameId> held;  // the scene's names in one group, each time it lists one
    for (std::size_t g = 0; g < groups.size(); ++g) {
        held.clear();
        std::uint32_t names = 0;
        for (const std::string_view name : groups.names(g)) {
            ++names;
            const auto id = ids.find(name);
            if (id != ids.end()) {
                held.push_back(id->second);
            }
        }
        if (held.empty()) {
            continue;
        }
        std::sort(held.begin(), held.end());
        const auto heldGroup = static_cast<std::uint32_t>(heldGroups.size());
        heldGroups.push_back({g, names, 0});
        for (auto run = held.begin(); run != held.end();) {
            const auto runEnd = std::upper_bound(run, held.end(), *run);
            found.push_back({*run, {heldGroup, static_cast<std::uint32_t>(runEnd - run)}});
            run = runEnd;
        }
    }
    // By name, each name's groups in the OBJ's order.
    firstHolding.assign(ids.size() + 1, 0);
    for (const auto& [name, holding] : found) {
        ++firstHolding[name + 1];
    }
    for (std::size_t n = 0; n < ids.size(); ++n) {
        firstHolding[n + 1] += firstHolding[n];
    }
    holdings.resize(found.size());
    std::vector<std::size_t> next(firstHolding.begin(), firstHolding.end() - 1);
    for (const auto& [name, holding] : found) {
        holdings[next[name]++] = holding;
    }
}

void GroupMatching::enter(NameId name) {
    if (onPath[name]++ == 0) {
        for (std::size_t h = firstHolding[name]; h < firstHolding[name + 1]; ++h) {
            heldGroups[holdings[h].heldGroup].explained += holdings[h].count;
        }
    }
}

void GroupMatching::leave(NameId name) {
    if (--onPath[name] == 0) {
        for (std::size_t h = firstHolding[name]; h < firstHolding[name + 1]; ++h) {
            heldGroups[holdings[h].heldGroup].explained -= holdings[h].count;
        }
    }
}

// Among the groups that hold the mesh's name, the first with the fewest names that are
// neither its own nor on the path, the mesh's ancestors.
std::optional<std::size_t> GroupMatching::bestGroup(NameId meshName) const {
    std::optional<std::size_t> best;
    std::uint32_t bestUnexplained = 0;
    const bool nameOnPath = onPath[meshName] > 0;
    for (std::size_t h = firstHolding[meshName]; h < firstHolding[meshName + 1]; ++h) {
        const HeldGroup& held = heldGroups[holdings[h].heldGroup];
        const std::uint32_t unexplained =
            held.names - held.explained - (nameOnPath ? 0 : holdings[h].count);
        if (!best || unexplained < bestUnexplained) {
            best = held.group;
            bestUnexplained = unexplained;
        }
    }
    return best;
}

std::vector<std::optional<std::size_t>> GroupMatching::groupOfEachMesh() {
    std::vector<std::optional<std::size_t>> found(meshes.size());
    for (std::size_t m = 0; m < meshes.size(); ++m) {
        if (meshes[m].parent.node == kSceneRoot) {
            found[m] = bestGroup(meshNames[m]);
        }
    }
    for (const Table& table : tables) {
        walk(table, found);
    }
    return found;
}

// Depth first through the table, each node's name on the path while its meshes and the
// nodes below it are matched.
void GroupMatching::walk(const Table& table, std::vector<std::optional<std::size_t>>& found) {
    const std::vector<SceneNode>& nodes = *table.nodes;
    // Each node's children and meshes, listed by node.
    std::vector<std::size_t> firstChild(nodes.size() + 1, 0);
    std::vector<std::size_t> firstMesh(nodes.size() + 1, 0);
    for (const SceneNode& node : nodes) {
        if (node.parent != kSceneRoot) {
            ++firstChild[node.parent + 1];
        }
    }
    for (const std::size_t m : table.meshes) {
        ++firstMesh[meshes[m].parent.node + 1];
    }
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        firstChild[n + 1] += firstChild[n];
        firstMesh[n + 1] += firstMesh[n];
    }
    std::vector<std::size_t> children(firstChild.back());
    std::vector<std::size_t> meshesBelow(firstMesh.back());
    {
        std::vector<std::size_t> nextChild(firstChild.begin(), firstChild.end() - 1);
        for (std::size_t n = 0; n < nodes.size(); ++n) {
            if (nodes[n].parent != kSceneRoot) {
                children[nextChild[nodes[n].parent]++] = n;
            }
        }
        std::vector<std::size_t> nextMesh(firstMesh.begin(), firstMesh.end() - 1);
        for (const std::size_t m : table.meshes) {
            meshesBelow[nextMesh[meshes[m].parent.node]++] = m;
        }
    }
    // The path: each node with the next of its children to visit.
    std::vector<std::pair<std::size_t, std::size_t>> path;
    const auto visit = [&](std::size_t node) {
        enter(table.names[node]);
        for (std::size_t i = firstMesh[node]; i < firstMesh[node + 1]; ++i) {
            found[meshesBelow[i]] = bestGroup(meshNames[meshesBelow[i]]);
        }
        path.push_back({node, firstChild[node]});
    };
    for (std::size_t top = 0; top < nodes.size(); ++top) {
        if (nodes[top].parent != kSceneRoot) {
            continue;
        }
        visit(top);
        while (!path.empty()) {
            auto& [node, nextChild] = path.back();
            if (nextChild < firstChild[node + 1]) {
                visit(children[nextChild++]);
            } else {
                leave(table.names[node]);
                path.pop_back();
            }
        }
    }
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
    // The OBJ side of a pair is made when it is needed, for the box or for comparing, so
    // that one pair's copy is held at a time: groups may share points, each copied for
    // every group.
    PointBox objBox;  // of the OBJ points of every pair, compared or not
    const auto extendBox = [&objBox](const std::vector<ObjPoint>& obj) {
        objBox.extend(obj.data(), obj.data() + obj.size());
    };
    std::vector<ComparedPair> compared;
    for (const PointPair& pair : pairUp(meshes, groups, failures)) {
        std::vector<ObjPoint> scene = scenePoints(pair, failures);
        if (scene.empty()) {
            extendBox(groups.points(pair.group));
        } else {
            result.comparedPoints += scene.size() + groups.pointCount(pair.group);
            compared.push_back({std::move(scene), pair.group});
        }
    }
    LargestNearest largest(result.comparedPoints, progress);
    for (const ComparedPair& pair : compared) {
        const std::vector<ObjPoint> obj = groups.points(pair.group);
        extendBox(obj);
        largest.measure(pair.scene, obj);
    }
    std::string failure = failures.text();
    if (result.comparedPoints == 0) {
        failure += "; no point was compared";
    } else {
        failure += measureDeviation(largest.distance(), pointDistance(objBox.low, objBox.high),
                                    result.relativeDeviation);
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
