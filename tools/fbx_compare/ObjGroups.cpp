#include "tools/fbx_compare/ObjGroups.h"

#include <algorithm>
#include <numeric>

namespace {

using Run = ObjGroups::Run;
using Use = ObjGroups::Use;

bool namesBefore(ObjNames a, ObjNames b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

// For each run, the first run of the same names.
std::vector<std::uint32_t> leadingRuns(const ObjNameList& names, const std::vector<Run>& runs) {
    const auto namesOf = [&](std::uint32_t r) {
        return names.range(runs[r].firstName, runs[r].nameCount);
    };
    std::vector<std::uint32_t> byNames(runs.size());
    std::iota(byNames.begin(), byNames.end(), 0u);
    std::stable_sort(byNames.begin(), byNames.end(), [&](std::uint32_t a, std::uint32_t b) {
        return namesBefore(namesOf(a), namesOf(b));
    });
    std::vector<std::uint32_t> leader(runs.size());
    for (std::size_t i = 0; i < byNames.size(); ++i) {
        const bool sameAsBefore =
            i > 0 && !namesBefore(namesOf(byNames[i - 1]), namesOf(byNames[i]));
        leader[byNames[i]] = sameAsBefore ? leader[byNames[i - 1]] : byNames[i];
    }
    return leader;
}

}  // namespace

ObjGroups::ObjGroups(std::vector<ObjPoint> points, ObjNameList names, const std::vector<Run>& runs,
                     const std::vector<Use>& uses)
    : allPoints(std::move(points)), allNames(std::move(names)) {
    // Runs in text order: a leading run opens the next group; any other joins its
    // leader's, which comes before it.
    std::vector<std::uint32_t> groupOfRun = leadingRuns(allNames, runs);
    for (std::uint32_t r = 0; r < runs.size(); ++r) {
        if (groupOfRun[r] == r) {
            groupOfRun[r] = static_cast<std::uint32_t>(groups.size());
            groups.push_back({runs[r], 0});
        } else {
            groupOfRun[r] = groupOfRun[groupOfRun[r]];
        }
    }
    // The uses group by group, in text order within each (a counting sort).
    std::vector<std::size_t> next(groups.size() + 1, 0);
    for (const Use& use : uses) {
        ++next[groupOfRun[use.run] + 1];
    }
    std::partial_sum(next.begin(), next.end(), next.begin());
    pointNumbers.resize(uses.size());
    for (const Use& use : uses) {
        pointNumbers[next[groupOfRun[use.run]]++] = use.point;
    }
    // Each group keeps a point number once, at its first use: a point's mark says the
    // last group (plus one) that kept it.
    std::vector<std::uint32_t> keptBy(allPoints.size(), 0);
    std::size_t kept = 0;
    std::size_t read = 0;
    for (std::uint32_t g = 0; g < groups.size(); ++g) {
        groups[g].firstUse = kept;
        for (const std::size_t end = next[g]; read < end; ++read) {
            const std::uint32_t point = pointNumbers[read];
            if (keptBy[point] != g + 1) {
                keptBy[point] = g + 1;
                pointNumbers[kept++] = point;
            }
        }
    }
    pointNumbers.resize(kept);
    pointNumbers.shrink_to_fit();
}

ObjNames ObjGroups::names(std::size_t group) const {
    return allNames.range(groups[group].names.firstName, groups[group].names.nameCount);
}

std::vector<ObjPoint> ObjGroups::points(std::size_t group) const {
    std::vector<ObjPoint> points;
    points.reserve(pointCount(group));
    forEachPoint(group, [&points](const ObjPoint& p) { points.push_back(p); });
    return points;
}

std::size_t ObjGroups::pointCount(std::size_t group) const {
    const std::size_t end =
        group + 1 < groups.size() ? groups[group + 1].firstUse : pointNumbers.size();
    return end - groups[group].firstUse;
}
