#include "tools/fbx_compare/LargestNearest.h"

#include <algorithm>
#include <cfloat>

#include "tools/fbx_compare/SearchParts.h"

namespace {

constexpr std::size_t kSampleSize = 1024;
constexpr std::size_t kProgressStep = 1024;
// Aiming the other side's sectors costs a pass over its points, so a part of a side is
// aimed at anew only where it holds far more: 4096 points, and a 64th of the other side,
// so that all aims together cost no more than a few passes over either side.
constexpr std::size_t kLeastPointsInAPart = 4096;
constexpr std::size_t kMostAimsPerSide = 64;

bool samePoint(const ObjPoint& a, const ObjPoint& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace

LargestNearest::LargestNearest(std::size_t total, const ComparisonProgress& progress)
    : total(total), progress(progress) {}

void LargestNearest::measure(const std::vector<ObjPoint>& scene, const std::vector<ObjPoint>& obj) {
    measureOneWay(scene, obj);
    measureOneWay(obj, scene);
}

// The sample first, so that a large distance is known early, then every point; each part
// with the sectors aimed at its centre.
void LargestNearest::measureOneWay(std::vector<ObjPoint> from, const std::vector<ObjPoint>& to) {
    if (from.empty()) {
        return;
    }
    PointTree::arrange(from);
    const std::size_t count = from.size();
    PointTree nearestOf(to);
    ObjPoint aim = nearestOf.box().middle();
    const std::vector<SearchPart> parts =
        searchParts(from, nearestOf, std::max(kLeastPointsInAPart, to.size() / kMostAimsPerSide));
    const auto aimFor = [&](const SearchPart& part) {
        if (!samePoint(part.centre, aim)) {
            aim = part.centre;
            nearestOf.aimSectorsAt(aim);
        }
    };
    const std::size_t step = std::max<std::size_t>(1, count / kSampleSize);
    for (const SearchPart& part : parts) {
        aimFor(part);
        for (std::size_t i = (part.begin + step - 1) / step * step; i < part.end; i += step) {
            measureOne(from[i], nearestOf);
        }
    }
    for (const SearchPart& part : parts) {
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
