// The groups of an OBJ file, the meshes it holds, for comparing with an FBX scene.
//
// A reader hands over the file's points and its runs of faces: each run is the faces
// under one "g" or "o" line (or before any), with that line's names, and uses points by
// number. Runs of the same names form one group, placed where its first run stands. A
// group's points are those its runs use, each once, in the order of first use.
//
// Kept in a few flat lists (all names one after another, all groups' point numbers one
// after another) rather than a block of its own for every group, so that a file of a
// million one-face groups takes a few times its size in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ObjPoint {
    double x, y, z;
};

// A group's names: a range of the names an ObjGroups holds.
class ObjNames {
public:
    ObjNames(const std::string* begin, const std::string* end) : first(begin), last(end) {}
    const std::string* begin() const { return first; }
    const std::string* end() const { return last; }
    bool empty() const { return first == last; }

private:
    const std::string* first;
    const std::string* last;
};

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
    ObjGroups(std::vector<ObjPoint> points, std::vector<std::string> names,
              const std::vector<Run>& runs, const std::vector<Use>& uses);

    std::size_t size() const { return groups.size(); }
    ObjNames names(std::size_t group) const;
    std::vector<ObjPoint> points(std::size_t group) const;
    std::size_t pointCount(std::size_t group) const;

private:
    struct Group {
        Run names;
        std::size_t firstUse;  // in pointNumbers; the next group's firstUse ends it
    };

    std::vector<ObjPoint> allPoints;
    std::vector<std::string> allNames;
    std::vector<Group> groups;
    std::vector<std::uint32_t> pointNumbers;
};
