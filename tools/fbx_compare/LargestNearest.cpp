#include "tools/fbx_compare/LargestNearest.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <utility>

#include "tools/fbx_compare/SearchParts.h"

namespace {

constexpr std::size_t kSampleSize = 1024;
constexpr std::size_t kProgressStep = 1024;
// Aiming the other side's sectors costs a pass over its points, so a part of a side is
// aimed at anew only where it holds far more: 4096 points, and a 64th of the other side,
// so that all aims together cost no more than a few passes over either side.
constexpr std::size_t kLeastPointsInAPart = 4096;
constexpr std::size_t kMostAimsPerSide = 64;

// The parts of one centre one after another, in the order their centres first come:
// aiming at a centre costs a pass over the other side, and parts of several clusters
// that a halving cut through may take turns, each turn an aim.
std::vector<SearchPart> groupedByCentre(std::vector<SearchPart> parts) {
    std::map<ObjPoint, std::size_t, decltype(&pointBefore)> firstComing(&pointBefore);
    for (const SearchPart& part : parts) {
        firstComing.emplace(part.centre, firstComing.size());
    }
    std::stable_sort(parts.begin(), parts.end(),
                     [&firstComing](const SearchPart& a, const SearchPart& b) {
                         return firstComing.at(a.centre) < firstComing.at(b.centre);
                     });
    return parts;
}

}  // namespace

LargestNearest::LargestNearest(std::size_t total, double okUpTo, ComparisonProgress progress)
    : total(total), okUpTo(okUpTo), progress(std::move(progress)) {}

void LargestNearest::measure(const std::vector<ObjPoint>& scene, const std::vector<ObjPoint>& obj) {
    measureOneWay(scene, obj);
    measureOneWay(obj, scene);
}

// The sample first, so that a large distance is known early, then every point; each part
// with the sectors aimed at its centre. Once the figure is infinite, what is left is done.
void LargestNearest::measureOneWay(std::vector<ObjPoint> from, const std::vector<ObjPoint>& to) {
    const std::size_t count = from.size();
    if (count > 0 && !settled()) {
        measureEach(from, to);
    }
    done += count;
    report(done);
}

void LargestNearest::measureEach(std::vector<ObjPoint>& from, const std::vector<ObjPoint>& to) {
    PointTree::arrange(from);
    PointTree nearestOf(to);
    ObjPoint aim = nearestOf.box().middle();
    const std::vector<SearchPart> parts = groupedByCentre(
        searchParts(from, nearestOf, std::max(kLeastPointsInAPart, to.size() / kMostAimsPerSide)));
    const auto aimFor = [&](const SearchPart& part) {
        if (!samePoint(part.centre, aim)) {
            aim = part.centre;
            nearestOf.aimSectorsAt(aim);
        }
    };
    const std::size_t step = std::max<std::size_t>(1, from.size() / kSampleSize);
    for (std::size_t p = 0; p < parts.size() && !settled(); ++p) {
        aimFor(parts[p]);
        for (std::size_t i = (parts[p].begin + step - 1) / step * step; i < parts[p].end;
             i += step) {
            measureOne(from[i], nearestOf);
        }
    }
    std::size_t pointsDone = 0;
    for (std::size_t p = 0; p < parts.size() && !settled(); ++p) {
        aimFor(parts[p]);
        for (std::size_t i = parts[p].begin; i < parts[p].end; ++i) {
            measureOne(from[i], nearestOf);
            if (++pointsDone % kProgressStep == 0) {
                report(done + pointsDone);
            }
        }
    }
    measured += nearestOf.measuredDistances();
}

// Only a search that ran to its end, finding a distance beyond where it could stop, gives
// the point's exact nearest distance.
void LargestNearest::measureOne(const ObjPoint& p, const PointTree& to) {
    if (settled()) {
        return;
    }
    const double enough = stopWithin();
    const double nearest = to.nearestDistance(p, enough);
    if (nearest > enough) {
        largest = nearest;
    }
}

// The widened figure, but no farther than okUpTo while the figure is within it. Where the
// widened figure is beyond the largest double, a search still runs on past every finite
// distance, to find one that is none.
double LargestNearest::stopWithin() const {
    const double widened = std::min(largest + largest * 0x1p-34, DBL_MAX);
    return largest <= okUpTo ? std::min(widened, okUpTo) : widened;
}

bool LargestNearest::settled() const {
    return std::isinf(largest);
}

void LargestNearest::report(std::size_t pointsDone) const {
    if (progress) {
        progress(static_cast<double>(pointsDone) / static_cast<double>(total));
    }
}
