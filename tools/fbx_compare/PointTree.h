// The points of one set arranged for finding the nearest of them to any point: a k-d
// tree, each node splitting its points at the median of their widest coordinate and
// knowing the box around them and the sector about a centre that they fill
// (PointSector.h); ranges of a few points are searched one by one. The sectors bound best
// from near their centre or from outside a surface around it, so a caller may aim them
// where its queries are best served (LargestNearest.h); by default they are about the
// set's own middle. Of a node's halves, the one whose box holds the query is searched
// first, else the one whose middle point is nearer.
//
// Exact: a subtree is skipped only when the distance from the point to its box, or to
// its sector, is no less than the nearest distance found. Both are taken a little short
// of what pointDistance could give for any point there, rounding included, so the answer
// is the brute force's to the last bit. Building takes O(N log N), aiming the sectors
// O(N); a query about O(log N) where these bounds separate the set's points: for sets
// moved or scaled apart, for a point near the sectors' centre inside a surface around it
// and for one far outside it. A point about equally far from many points of the set
// elsewhere (near the centre of one of two spheres side by side, the sectors aimed at the
// other) is near many boxes and sectors, and its query visits much of the tree; so does
// one whose distances to the points differ by less than the bounds' margins (about 1e-12
// of the lengths), where only a search that may stop early ends soon: it first skips, too,
// what could be nearer only by 2^-36 of the distance found, and so measures one point of
// a copy shrunk almost to a point where an exact search measures them all. Points that
// coincide are kept once.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "tools/fbx_compare/ObjGroups.h"
#include "tools/fbx_compare/PointBox.h"
#include "tools/fbx_compare/PointSector.h"

// The distance of two points, without squaring, so that points far out do not
// overflow: the one measure of fbx_compare. No number (nan) where a coordinate
// difference overflows.
double pointDistance(const ObjPoint& a, const ObjPoint& b);

class PointTree {
public:
    // The sectors are seen from the middle of the points' box.
    explicit PointTree(std::vector<ObjPoint> points);

    // Sees the sectors from centre from now on: O(N).
    void aimSectorsAt(const ObjPoint& centre);

    // The box around the points; for no points, an empty one.
    const PointBox& box() const;

    // The distance from p to the nearest point of the set; INFINITY for an empty set or
    // when no distance is a number. A search may stop at a distance no greater than
    // enough, if finite: the result is then the distance of some point, not always the
    // nearest.
    double nearestDistance(const ObjPoint& p, double enough = -INFINITY) const;

    // Distances from a query to a point of the set measured so far, by every search.
    std::size_t measuredDistances() const { return distancesMeasured; }

    // Whether some point lies within reach of p: a search that looks no farther, cheap
    // where few boxes come that near.
    bool holdsPointWithin(const ObjPoint& p, double reach) const;

    // The middle of the first node on the way from the root towards the box, each step
    // into the half whose box lies nearer, whose box lies more than span times its half
    // diagonal from the box; none where the way reaches a range of a few points first.
    // Seen from that middle, a surface the node's points lie on about it is bounded as a
    // cap from anywhere in the box.
    std::optional<ObjPoint> middleOfNodeFarFrom(const PointBox& box, double span) const;

    // Puts points in the order a tree keeps its own: points near each other in space then
    // mostly stand near each other, so that queries taken in this order find what the one
    // before used still in the cache.
    static void arrange(std::vector<ObjPoint>& points);

private:
    struct Range {
        std::size_t begin;
        std::size_t end;
        std::size_t middle() const { return begin + (end - begin) / 2; }
    };
    struct Search;

    static unsigned char widestAxis(const PointBox& box);
    template <typename Described>
    static void splitRanges(std::vector<ObjPoint>& points, const Described& described);
    const PointSector& describeSectors(Range range);
    void searchAll(Search& query) const;
    bool mayBeNearer(Search& query, Range range, double boxBound) const;
    bool searchSecondFirst(const Search& query, const Range halves[2],
                           const double boxBounds[2]) const;
    void search(Search& query, Range range) const;

    std::vector<ObjPoint> points;      // in tree order: a range's middle point splits it
    std::vector<PointBox> boxes;       // of each range of points, at its middle point
    std::vector<PointSector> sectors;  // of each range, about the centre, as the boxes
    ObjPoint centre{0, 0, 0};          // the sectors are seen from
    mutable std::size_t distancesMeasured = 0;
};
