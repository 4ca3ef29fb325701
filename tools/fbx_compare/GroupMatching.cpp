/*
 * Pairs each mesh with the OBJ group whose names are best explained by the mesh's name and its
 * ancestors' names. The constructor numbers the scene's names first, because the path counts and
 * the index of groups are both sized by them. groupOfEachMesh() then walks each node table, where
 * enter() and leave() keep every held group's explained count in step with the path and
 * bestGroup() reads those counts. Each walk brings the counts back to zero, so the next table or a
 * repeated call can start from there.
 */
#include "tools/fbx_compare/GroupMatching.h"

#include <algorithm>
#include <utility>

GroupMatching::GroupMatching(const std::vector<SceneMesh>& meshes, const ObjGroups& groups)
    : meshes(meshes) {
    std::unordered_map<const std::vector<SceneNode>*, std::size_t> tableOf;
    for (std::size_t m = 0; m < meshes.size(); ++m) {
        const SceneMesh& mesh = meshes[m];
        meshNames.push_back(nameId(mesh.name));
        // A mesh directly under the root has no ancestors to walk through, so it needs no table;
        // groupOfEachMesh() matches it on its own.
        if (mesh.parent.node == kSceneRoot) {
            continue;
        }
        // The address of the node table is the key, so meshes that share a table are matched in
        // one walk. The size of tables, taken before the insertion, is the index a new entry will
        // get.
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
    // Has to follow the last call of nameId(), since every number it gave out is an index here.
    onPath.assign(ids.size(), 0);
    indexGroups(groups);
}

// A known name keeps its first number and a new one gets the current size, so the numbers run from
// 0 without gaps and can index vectors. The keys are views, so the names must outlive this object.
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
        // Sorting puts repeats side by side: 4, 2, 4 becomes 2, 4, 4 and yields one holding of 2
        // with count 1 and one of 4 with count 2.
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
    // Each count was stored one place up, so the running sum gives starting offsets: counts 2, 0,
    // 3 become 0, 2, 2, 5, and the middle name has an empty range.
    for (std::size_t n = 0; n < ids.size(); ++n) {
        firstHolding[n + 1] += firstHolding[n];
    }
    holdings.resize(found.size());
    // A moving write position for each name, kept apart so that firstHolding retains the starts.
    // Filling in the order of found keeps the OBJ's order, on which the choice between equal
    // groups in bestGroup() rests.
    std::vector<std::size_t> next(firstHolding.begin(), firstHolding.end() - 1);
    for (const auto& [name, holding] : found) {
        holdings[next[name]++] = holding;
    }
}

void GroupMatching::enter(NameId name) {
    // Only the first node of a name on the path adds its counts. Adding them again for a second
    // ancestor of that name would explain the same names twice and could make the unsigned
    // subtraction in bestGroup() wrap.
    if (onPath[name]++ == 0) {
        for (std::size_t h = firstHolding[name]; h < firstHolding[name + 1]; ++h) {
            heldGroups[holdings[h].heldGroup].explained += holdings[h].count;
        }
    }
}

void GroupMatching::leave(NameId name) {
    // The counts come off only when the last node of that name leaves, mirroring enter().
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
    // A name that no group holds has an empty range, and the mesh gets no group.
    for (std::size_t h = firstHolding[meshName]; h < firstHolding[meshName + 1]; ++h) {
        const HeldGroup& held = heldGroups[holdings[h].heldGroup];
        // Of 4 names, with 2 explained by the path and 1 the mesh's own, 1 is left. When an
        // ancestor shares the mesh's name, its count is already within explained and must not be
        // taken off twice.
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
        // The path is still empty here, so for these meshes only their own name counts as
        // explained.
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
        // Top nodes are in no child list; kSceneRoot is not used as an index, and the loop over
        // tops below finds them instead.
        if (node.parent != kSceneRoot) {
            ++firstChild[node.parent + 1];
        }
    }
    for (const std::size_t m : table.meshes) {
        ++firstMesh[meshes[m].parent.node + 1];
    }
    // The same offsets as in indexGroups(): the entries of node n lie from its own offset up to
    // that of n + 1.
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
    // A node's meshes are matched straight after its name is entered and before any child is,
    // while the path holds just their ancestors.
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
        // The explicit stack keeps a deep hierarchy from using up the call stack.
        while (!path.empty()) {
            auto& [node, nextChild] = path.back();
            if (nextChild < firstChild[node + 1]) {
                // The increment is complete before visit() pushes onto path, which may move its
                // elements and leave node and nextChild dangling; neither may be used after this
                // call.
                visit(children[nextChild++]);
            } else {
                leave(table.names[node]);
                path.pop_back();
            }
        }
    }
}
