#include "tools/fbx_compare/LargestNearest.h"

#include <algorithm>
#include <cfloat>

#include "tools/fbx_compare/PointBox.h"

namespace {

constexpr std::size_t kSampleSize = 1024;
constexpr std::size_t kProgressStep = 1024;
// Aiming the other side's sectors costs about as much as searching for a few hundred of
// its points, so a part of a side is aimed at only where it holds far more: 4096 points,
// and a 64th of the other side, so that all aims together cost no more than searching.
constexpr std::size_t kLeastPointsInAPart = 4096;
constexpr std::size_t kMostAimsPerSide = 64;
// A part is a cluster where the other side lies farther from its middle than this many
// times its own half diagonal.
constexpr double kClusterSpan = 4;

struct Part {
    std::size_t begin;
    std::size_t end;
    ObjPoint centre;  // where its searches see the other side's sectors from
};

PointBox boxAround(const ObjPoint* begin, const ObjPoint* end) {
    PointBox box;
    box.extend(begin, end);
    return box;
}

bool samePoint(const ObjPoint& a, const ObjPoint& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool holds(const PointBox& box, const ObjPoint& p) {
    return box.low.x <= p.x && p.x <= box.high.x && box.low.y <= p.y && p.y <= box.high.y &&
           box.low.z <= p.z && p.z <= box.high.z;
}

// Cuts the points [begin, end), in tree order, into parts by where the sectors of the
// other side's tree are best seen from. A cluster of points within the box of the other
// side and far from it compared with its own size, as a copy shrunk inside a surface is,
// sees them from its own middle, from where the surface lies about equally far in every
// direction. Other points see them from the other side's middle: from outside, a
// surface around that middle is then bounded as a cap, where its box reaches out by its
// size. Ranges are halved as the tree order splits them, down to parts of leastPoints.
void cutIntoParts(const std::vector<ObjPoint>& points, std::size_t begin, std::size_t end,
                  const PointTree& other, const PointBox& otherBox, std::size_t leastPoints,
                  std::vector<Part>& parts) {
    const PointBox box = boxAround(points.data() + begin, points.data() + end);
    const ObjPoint middle = box.middle();
    const double reach = kClusterSpan * pointDistance(box.low, box.high) / 2;
    if (holds(otherBox, middle) && other.nearestDistance(middle, reach) > reach) {
        parts.push_back({begin, end, middle});
    } else if (end - begin < 2 * leastPoints) {
        parts.push_back({begin, end, otherBox.middle()});
    } else {
        const std::size_t half = begin + (end - begin) / 2;
        cutIntoParts(points, begin, half, other, otherBox, leastPoints, parts);
        cutIntoParts(points, half, end, other, otherBox, leastPoints, parts);
    }
}

}  // namespace

LargestNearest::LargestNearest(std::size_t total, const ComparisonProgress& progress)
    : total(total), progress(progress) {}

void LargestNearest::measure(const std::vector<ObjPoint>& scene, const std::vector<ObjPoint>& obj) {
    measureOneWay(scene, obj);
    measureOneWay(obj, scene);
}

// The sample first, so that a large distance is known early, then every point; each part
// with the sectors aimed at its centre, where it has one.
void LargestNearest::measureOneWay(std::vector<ObjPoint> from, const std::vector<ObjPoint>& to) {
    if (from.empty()) {
        return;
    }
    PointTree::arrange(from);
    const std::size_t count = from.size();
    const PointBox toBox = boxAround(to.data(), to.data() + to.size());
    ObjPoint aim = toBox.middle();
    PointTree nearestOf(to, aim);
    std::vector<Part> parts;
    cutIntoParts(from, 0, count, nearestOf, toBox,
                 std::max(kLeastPointsInAPart, to.size() / kMostAimsPerSide), parts);
    const auto aimFor = [&](const Part& part) {
        if (!samePoint(part.centre, aim)) {
            aim = part.centre;
            nearestOf.aimSectorsAt(aim);
        }
    };
    const std::size_t step = std::max<std::size_t>(1, count / kSampleSize);
    for (const Part& part : parts) {
        aimFor(part);
        for (std::size_t i = (part.begin + step - 1) / step * step; i < part.end; i += step) {
            measureOne(from[i], nearestOf);
        }
    }
    for (const Part& part : parts) {
        aimFor(part);
        for (std::size_t i = part.begin; i < part.end; ++i) {
            measureOne(from[i], nearestOf);
            if ((i + 1) % kProgressStep == 0 || i + 1 == count) {
                report(done + i + 1);
            }
        }
    }
    done += count;
}

// Only a search that ran to its end, finding a distance beyond where it could stop, gives
// the point's exact nearest distance. Where the widened figure is beyond the largest
// double, a search still runs on past every finite distance, to find one that is none.
void LargestNearest::measureOne(const ObjPoint& p, const PointTree& to) {
    const double enough = std::min(largest + largest * 0x1p-34, DBL_MAX);
    const double nearest = to.nearestDistance(p, enough);
    if (nearest > enough) {
        largest = nearest;
    }
}

void LargestNearest::report(std::size_t pointsDone) const {
    if (progress) {
        progress(static_cast<double>(pointsDone) / static_cast<double>(total));
    }
}
