#include "tools/fbx_compare/PointTree.h"

#include <algorithm>
#include <cfloat>
#include <limits>

#include "tools/fbx_compare/PointLength.h"

namespace {

// Ranges of at most this many points are searched one by one: below it, a split, two
// boxes and a sector cost more than the distances they would save.
constexpr std::size_t kLeafPoints = 32;

double coordinate(const ObjPoint& p, unsigned char axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

// How far v lies outside [low, high] along one axis, as pointDistance subtracts: rounding
// keeps the order of differences, so no point within gives a smaller difference.
double gap(double v, double low, double high) {
    return v < low ? low - v : v > high ? v - high : 0.0;
}

// No more than the length pointDistance gives for coordinate differences of at least x, y
// and z (none negative). Rounding moves either length a few units in its last place, so
// the value is taken short by far more than that, and by a few of the smallest steps where
// those are its units; beyond the largest double a longer difference need not overflow.
double lengthAtMost(double x, double y, double z) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
        return INFINITY;  // then pointDistance gives no number at all
    }
    const double length = std::min(vectorLength(x, y, z), DBL_MAX);
    return length * (1 - 0x1p-40) - 4 * std::numeric_limits<double>::denorm_min();
}

// A loose search skips nodes that could hold a point only this hair nearer than found.
constexpr double kLooseShare = 1 - 0x1p-36;

}  // namespace

double pointDistance(const ObjPoint& a, const ObjPoint& b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

struct PointTree::Search {
    ObjPoint p;
    CentreOffset fromCentre;
    double enough;
    double nearest = INFINITY;
    double share = 1;  // of nearest that a node must be able to come within: 1 when exact
    bool skippedLoosely = false;  // a node that might have held a nearer point
    std::size_t measured = 0;

    bool done() const { return nearest <= enough; }

    // Whether a node whose points are no nearer than bound may hold one the search wants.
    bool wants(double bound) {
        if (bound < nearest * share) {
            return true;
        }
        skippedLoosely = skippedLoosely || bound < nearest;
        return false;
    }

    void measure(const ObjPoint& q) {
        nearest = std::min(nearest, pointDistance(p, q));
        ++measured;
    }

    // No more than pointDistance from p to any point of the box.
    double boundTo(const PointBox& box) const {
        return lengthAtMost(gap(p.x, box.low.x, box.high.x), gap(p.y, box.low.y, box.high.y),
                            gap(p.z, box.low.z, box.high.z));
    }
};

PointTree::PointTree(std::vector<ObjPoint> set) : points(std::move(set)) {
    // Lambdas, not the functions themselves, so that the comparisons are inlined.
    std::sort(points.begin(), points.end(),
              [](const ObjPoint& a, const ObjPoint& b) { return pointBefore(a, b); });
    points.erase(std::unique(points.begin(), points.end(),
                             [](const ObjPoint& a, const ObjPoint& b) { return samePoint(a, b); }),
                 points.end());
    boxes.resize(points.size());
    sectors.resize(points.size());
    splitRanges(points, [this](Range range, const PointBox& box) { boxes[range.middle()] = box; });
    aimSectorsAt(box().middle());
}

const PointBox& PointTree::box() const {
    static const PointBox kEmpty;
    return points.empty() ? kEmpty : boxes[Range{0, points.size()}.middle()];
}

void PointTree::aimSectorsAt(const ObjPoint& sectorCentre) {
    centre = sectorCentre;
    if (!points.empty()) {
        describeSectors({0, points.size()});
    }
}

// A range of a few points has the sector of its points, a larger one the sector that
// holds its halves' and its middle point: made from the leaves up, each point is read
// once instead of once on every level.
const PointSector& PointTree::describeSectors(Range range) {
    PointSector& sector = sectors[range.middle()];
    if (range.end - range.begin <= kLeafPoints) {
        sector = PointSector(centre, points.data() + range.begin, points.data() + range.end);
    } else {
        const std::size_t middle = range.middle();
        sector = PointSector(describeSectors({range.begin, middle}), middle - range.begin,
                             describeSectors({middle + 1, range.end}), range.end - middle - 1,
                             offsetFrom(centre, points[middle]));
    }
    return sector;
}

void PointTree::arrange(std::vector<ObjPoint>& points) {
    splitRanges(points, [](Range, const PointBox&) {});
}

unsigned char PointTree::widestAxis(const PointBox& box) {
    unsigned char axis = 0;
    for (unsigned char other = 1; other < 3; ++other) {
        if (coordinate(box.high, other) - coordinate(box.low, other) >
            coordinate(box.high, axis) - coordinate(box.low, axis)) {
            axis = other;
        }
    }
    return axis;
}

// Each range of more than a few points is split at the median of its widest coordinate:
// the points below it before the middle, those above after it. described(range, box) is
// told of every range, before its points are moved within it.
template <typename Described>
void PointTree::splitRanges(std::vector<ObjPoint>& points, const Described& described) {
    std::vector<Range> open;
    if (!points.empty()) {
        open.push_back({0, points.size()});
    }
    while (!open.empty()) {
        const Range range = open.back();
        open.pop_back();
        const PointBox box =
            PointBox::around(points.data() + range.begin, points.data() + range.end);
        described(range, box);
        if (range.end - range.begin <= kLeafPoints) {
            continue;
        }
        const unsigned char axis = widestAxis(box);
        const std::size_t middle = range.middle();
        std::nth_element(points.begin() + range.begin, points.begin() + middle,
                         points.begin() + range.end, [axis](const ObjPoint& a, const ObjPoint& b) {
                             return coordinate(a, axis) < coordinate(b, axis);
                         });
        open.push_back({middle + 1, range.end});
        open.push_back({range.begin, middle});
    }
}

std::optional<ObjPoint> PointTree::middleOfNodeFarFrom(const PointBox& from, double span) const {
    const auto distanceTo = [&from](const PointBox& box) {
        const auto apart = [](double low, double high, double otherLow, double otherHigh) {
            return std::max({0.0, otherLow - high, low - otherHigh});
        };
        return vectorLength(apart(from.low.x, from.high.x, box.low.x, box.high.x),
                            apart(from.low.y, from.high.y, box.low.y, box.high.y),
                            apart(from.low.z, from.high.z, box.low.z, box.high.z));
    };
    for (Range range{0, points.size()}; range.end - range.begin > kLeafPoints;) {
        const PointBox& box = boxes[range.middle()];
        if (distanceTo(box) > span * pointDistance(box.low, box.high) / 2) {
            return box.middle();
        }
        const Range halves[2] = {{range.begin, range.middle()}, {range.middle() + 1, range.end}};
        range = distanceTo(boxes[halves[1].middle()]) < distanceTo(boxes[halves[0].middle()])
                    ? halves[1]
                    : halves[0];
    }
    return std::nullopt;
}

// A search that may stop (enough of 0 or more) is a loose one: where the set's points lie
// about equally far from p, as a copy shrunk almost to a point does, it measures one of
// them instead of every one. Its result is a point's distance, so where that is within
// enough it serves; else, where it skipped a node that an exact search would not, the
// exact search starts from it.
double PointTree::nearestDistance(const ObjPoint& p, double enough) const {
    Search query{p, offsetFrom(centre, p), enough};
    query.share = enough >= 0 ? kLooseShare : 1;
    searchAll(query);
    if (!query.done() && query.skippedLoosely) {
        query.share = 1;
        searchAll(query);
    }
    distancesMeasured += query.measured;
    return query.nearest;
}

// As if a point just beyond reach were found already, so that only nodes nearer are
// searched.
bool PointTree::holdsPointWithin(const ObjPoint& p, double reach) const {
    Search query{p, offsetFrom(centre, p), reach, std::nextafter(reach, INFINITY)};
    searchAll(query);
    distancesMeasured += query.measured;
    return query.nearest <= reach;
}

void PointTree::searchAll(Search& query) const {
    const Range all{0, points.size()};
    if (!points.empty() && mayBeNearer(query, all, query.boundTo(boxes[all.middle()]))) {
        search(query, all);
    }
}

// Whether the range, whose box lies boxBound from the query, may hold a point the search
// wants, nearer than found (by a hair, when loose): the sector's bound, dearer, is asked
// only where the box's leaves it open.
bool PointTree::mayBeNearer(Search& query, Range range, double boxBound) const {
    return query.wants(boxBound) &&
           query.wants(sectors[range.middle()].distanceAtLeast(query.fromCentre));
}

// Whether the second half is the better guess of where the nearest point lies: the half
// whose box holds the query, where one does, else the half whose middle point is nearer.
// From outside both boxes, their distances tell the halves apart badly where they are
// small against the distance, or where the query lies inside a surface they are parts
// of: the boxes of a curved surface reach out by their size, their points do not.
bool PointTree::searchSecondFirst(const Search& query, const Range halves[2],
                                  const double boxBounds[2]) const {
    if (boxBounds[0] <= 0 || boxBounds[1] <= 0) {
        return boxBounds[1] < boxBounds[0];
    }
    return pointDistance(query.p, points[halves[1].middle()]) <
           pointDistance(query.p, points[halves[0].middle()]);
}

// The range may hold a point nearer than found. Its two halves are searched the better
// guess first, each only while it may still hold a nearer point.
void PointTree::search(Search& query, Range range) const {
    if (range.end - range.begin <= kLeafPoints) {
        for (std::size_t i = range.begin; i < range.end && !query.done(); ++i) {
            query.measure(points[i]);
        }
        return;
    }
    const std::size_t middle = range.middle();
    query.measure(points[middle]);
    Range halves[2] = {{range.begin, middle}, {middle + 1, range.end}};
    double bounds[2] = {query.boundTo(boxes[halves[0].middle()]),
                        query.boundTo(boxes[halves[1].middle()])};
    if (searchSecondFirst(query, halves, bounds)) {
        std::swap(halves[0], halves[1]);
        std::swap(bounds[0], bounds[1]);
    }
    for (int half = 0; half < 2 && !query.done(); ++half) {
        if (mayBeNearer(query, halves[half], bounds[half])) {
            search(query, halves[half]);
        }
    }
}
