#include "tools/fbx_compare/SearchParts.h"

#include <cmath>
#include <optional>

namespace {

// A part is a cluster where the other side lies farther from its middle than this many
// times its own half diagonal.
constexpr double kClusterSpan = 4;
// Below this many points a part is not halved further: clusters smaller still are
// rare, and finding them costs a search each.
constexpr std::size_t kSmallestPart = 64;
// Clusters of fewer points than an aim of their own is worth may still get one where no
// larger cluster's centre serves them, as where every halving cut through a cluster, up
// to this many centres in all.
constexpr std::size_t kMostCentres = 256;

struct Cut {
    std::size_t begin;
    std::size_t end;
    PointBox box;
    bool cluster;
};

// Whether the box's points, seen from its middle, lie far inside the other side.
bool isCluster(const PointBox& box, const PointTree& other, const PointBox& otherBox) {
    const ObjPoint middle = box.middle();
    const double reach = kClusterSpan * pointDistance(box.low, box.high) / 2;
    return std::isfinite(reach) && otherBox.holds(middle) && !other.holdsPointWithin(middle, reach);
}

// Halves the range until it is a cluster or holds fewer than twice smallest points.
void cut(const std::vector<ObjPoint>& points, std::size_t begin, std::size_t end,
         std::size_t smallest, const PointTree& other, const PointBox& otherBox,
         std::vector<Cut>& cuts) {
    const PointBox box = PointBox::around(points.data() + begin, points.data() + end);
    if (isCluster(box, other, otherBox)) {
        cuts.push_back({begin, end, box, true});
    } else if (end - begin < 2 * smallest) {
        cuts.push_back({begin, end, box, false});
    } else {
        const std::size_t half = begin + (end - begin) / 2;
        cut(points, begin, half, smallest, other, otherBox, cuts);
        cut(points, half, end, smallest, other, otherBox, cuts);
    }
}

// A small cluster's points lie far inside the other side as seen from a larger one's
// centre too, where the box holding both is a cluster.
bool serves(const ObjPoint& centre, const Cut& small, const PointTree& other,
            const PointBox& otherBox) {
    PointBox both = small.box;
    both.extend(&centre, &centre + 1);
    return isCluster(both, other, otherBox);
}

// The centre of a larger cluster that serves a small one as well as its own: the nearest
// to it, where that one does.
std::optional<ObjPoint> sharedCentre(const Cut& small, const std::vector<ObjPoint>& centres,
                                     const PointTree& other, const PointBox& otherBox) {
    const ObjPoint middle = small.box.middle();
    const ObjPoint* nearest = nullptr;
    for (const ObjPoint& centre : centres) {
        if (nearest == nullptr || pointDistance(centre, middle) < pointDistance(*nearest, middle)) {
            nearest = &centre;
        }
    }
    if (nearest == nullptr || !serves(*nearest, small, other, otherBox)) {
        return std::nullopt;
    }
    return *nearest;
}

// The parts of a cut that is no cluster but lies within the other side, where a halving
// may have cut through clusters: its smaller clusters take the centre of a larger one
// where that serves them, else their own middle while there are fewer than kMostCentres,
// which then serves the clusters after them; its other points keep the centre before.
void partsWithin(const std::vector<ObjPoint>& points, const Cut& mixed, ObjPoint centre,
                 std::vector<ObjPoint>& centres, const PointTree& other, const PointBox& otherBox,
                 std::vector<SearchPart>& parts) {
    std::vector<Cut> cuts;
    cut(points, mixed.begin, mixed.end, kSmallestPart, other, otherBox, cuts);
    for (const Cut& c : cuts) {
        if (c.cluster) {
            if (const std::optional<ObjPoint> shared = sharedCentre(c, centres, other, otherBox)) {
                centre = *shared;
            } else if (centres.size() < kMostCentres) {
                centre = c.box.middle();
                centres.push_back(centre);
            }
        }
        parts.push_back({c.begin, c.end, centre});
    }
}

}  // namespace

std::vector<SearchPart> searchParts(const std::vector<ObjPoint>& points, const PointTree& other,
                                    std::size_t leastPoints) {
    const PointBox& otherBox = other.box();
    std::vector<Cut> cuts;
    if (!points.empty()) {
        cut(points, 0, points.size(), leastPoints, other, otherBox, cuts);
    }
    std::vector<ObjPoint> centres;  // of the clusters
    for (const Cut& c : cuts) {
        if (c.cluster) {
            centres.push_back(c.box.middle());
        }
    }
    std::vector<SearchPart> parts;
    for (const Cut& c : cuts) {
        if (c.cluster) {
            parts.push_back({c.begin, c.end, c.box.middle()});
            continue;
        }
        if (otherBox.holds(c.box.middle()) && !centres.empty()) {
            // Where clusters lie within the other side, the halving may have cut through
            // some: the pieces are looked for. The other points keep the centre before,
            // which costs no aim.
            const ObjPoint before = parts.empty() ? centres.front() : parts.back().centre;
            partsWithin(points, c, before, centres, other, otherBox, parts);
        } else {
            parts.push_back(
                {c.begin, c.end,
                 other.middleOfNodeFarFrom(c.box, kClusterSpan).value_or(otherBox.middle())});
        }
    }
    return parts;
}
