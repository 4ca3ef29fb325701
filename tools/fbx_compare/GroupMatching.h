// Which OBJ group each mesh of a scene is compared with, by the rule of MeshComparison.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/fbx_compare/MeshComparison.h"
#include "tools/fbx_compare/ObjGroups.h"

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
