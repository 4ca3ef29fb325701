#include "tools/fbx_compare/PointTree.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

double coordinate(const ObjPoint& p, unsigned char axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

// The coordinate along which the points of the range spread the most.
unsigned char widestAxis(std::vector<ObjPoint>::const_iterator begin,
                         std::vector<ObjPoint>::const_iterator end) {
    unsigned char widest = 0;
    double widestSpread = -1.0;
    for (unsigned char axis = 0; axis < 3; ++axis) {
        const auto [low, high] =
            std::minmax_element(begin, end, [axis](const ObjPoint& a, const ObjPoint& b) {
                return coordinate(a, axis) < coordinate(b, axis);
            });
        const double spread = coordinate(*high, axis) - coordinate(*low, axis);
        if (spread > widestSpread) {
            widest = axis;
            widestSpread = spread;
        }
    }
    return widest;
}

}  // namespace

double pointDistance(const ObjPoint& a, const ObjPoint& b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

PointTree::PointTree(std::vector<ObjPoint> set) : points(std::move(set)) {
    const auto asTuple = [](const ObjPoint& p) { return std::tie(p.x, p.y, p.z); };
    std::sort(points.begin(), points.end(),
              [&](const ObjPoint& a, const ObjPoint& b) { return asTuple(a) < asTuple(b); });
    points.erase(
        std::unique(points.begin(), points.end(),
                    [&](const ObjPoint& a, const ObjPoint& b) { return asTuple(a) == asTuple(b); }),
        points.end());
    axes.resize(points.size());
    build(0, points.size());
}

void PointTree::build(std::size_t begin, std::size_t end) {
    if (end - begin < 2) {
        return;
    }
    const std::size_t middle = begin + (end - begin) / 2;
    const unsigned char axis = widestAxis(points.begin() + begin, points.begin() + end);
    std::nth_element(points.begin() + begin, points.begin() + middle, points.begin() + end,
                     [axis](const ObjPoint& a, const ObjPoint& b) {
                         return coordinate(a, axis) < coordinate(b, axis);
                     });
    axes[middle] = axis;
    build(begin, middle);
    build(middle + 1, end);
}

double PointTree::nearestDistance(const ObjPoint& p) const {
    double nearest = INFINITY;
    search(p, 0, points.size(), nearest);
    return nearest;
}

// The points before the middle lie at or below its split coordinate, those after at or
// above; the side of p is searched first, the other only if it may hold a nearer point.
void PointTree::search(const ObjPoint& p, std::size_t begin, std::size_t end,
                       double& nearest) const {
    if (begin == end) {
        return;
    }
    const std::size_t middle = begin + (end - begin) / 2;
    nearest = std::min(nearest, pointDistance(p, points[middle]));
    const double along = coordinate(p, axes[middle]) - coordinate(points[middle], axes[middle]);
    const bool below = along < 0;
    search(p, below ? begin : middle + 1, below ? middle : end, nearest);
    if (std::fabs(along) < nearest) {
        search(p, below ? middle + 1 : begin, below ? end : middle, nearest);
    }
}
