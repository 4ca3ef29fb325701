// The groups of an OBJ file, the meshes it holds, for comparing with an FBX scene.
//
// A reader hands over the file's points and its runs of faces: each run is the faces
// under one "g" or "o" line (or before any), with that line's names, and uses points by
// number. Runs of the same names form one group, placed where its first run stands. A
// group's points are those its runs use, each once, in the order of first use.
//
// Kept in a few flat lists (all names' text in one buffer, as ObjNames.h says, and all
// groups' point numbers one after another) rather than a block of its own for every
// group or name, so that a file of a million one-face groups, or a "g" line of millions
// of names, takes a few times its size in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "tools/fbx_compare/ObjNames.h"

struct ObjPoint {
    double x, y, z;
};

inline bool samePoint(const ObjPoint& a, const ObjPoint& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// By x, then y, then z: for sorting points and keying them.
inline bool pointBefore(const ObjPoint& a, const ObjPoint& b) {
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

class ObjGroups {
public:
    struct Run {
        std::uint32_t firstName;  // in the names handed over
        std::uint32_t nameCount;  // 0 for the unnamed group
    };
    struct Use {
        std::uint32_t run;
        std::uint32_t point;  // a number below the count of points
    };

    ObjGroups() = default;
    // Every use names a run and a point of those given; the runs stand in the order of
    // their first face and their uses in the order of the text.
    ObjGroups(std::vector<ObjPoint> points, ObjNameList names, const std::vector<Run>& runs,
              const std::vector<Use>& uses);

    std::size_t size() const { return groups.size(); }
    ObjNames names(std::size_t group) const;
    std::vector<ObjPoint> points(std::size_t group) const;
    std::size_t pointCount(std::size_t group) const;

    // Calls visit with each of the group's points, in the order points() gives, copying
    // none of them.
    template <typename Visit>
    void forEachPoint(std::size_t group, const Visit& visit) const {
        const std::size_t first = groups[group].firstUse;
        for (std::size_t u = first; u < first + pointCount(group); ++u) {
            visit(allPoints[pointNumbers[u]]);
        }
    }

private:
    struct Group {
        Run names;
        std::size_t firstUse;  // in pointNumbers; the next group's firstUse ends it
    };

    std::vector<ObjPoint> allPoints;
    ObjNameList allNames;
    std::vector<Group> groups;
    std::vector<std::uint32_t> pointNumbers;
};
