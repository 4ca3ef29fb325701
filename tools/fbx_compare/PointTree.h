// The points of one set arranged for finding the nearest of them to any point: a k-d
// tree, each node splitting its points at the median of their widest coordinate.
//
// Exact: a subtree is skipped only when the distance along the split alone is no less
// than the nearest distance found, and the distance (pointDistance) is never less than
// any of its coordinate differences, so the answer is the brute force's to the last bit.
// Building takes O(N log N); a query about O(log N) for points spread in space. Points
// that coincide are kept once, so a set of many copies of a point cannot make the
// search visit them all.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/fbx_compare/ObjGroups.h"

// The distance of two points, without squaring, so that points far out do not
// overflow: the one measure of fbx_compare.
double pointDistance(const ObjPoint& a, const ObjPoint& b);

class PointTree {
public:
    explicit PointTree(std::vector<ObjPoint> points);

    // The distance from p to the nearest point of the set; INFINITY for an empty set or
    // when no distance is a number.
    double nearestDistance(const ObjPoint& p) const;

private:
    void build(std::size_t begin, std::size_t end);
    void search(const ObjPoint& p, std::size_t begin, std::size_t end, double& nearest) const;

    std::vector<ObjPoint> points;     // in tree order: a range's middle point splits it
    std::vector<unsigned char> axes;  // the split coordinate of each middle point
};
