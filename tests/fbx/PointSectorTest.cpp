// The sector bound of fbx_compare's nearest-point search: never above a distance
// pointDistance gives for a point of the sector, made from its points or joined from two
// sectors, even where that distance is 0 or rounding could lift the bound over it; and
// close enough to tell the near part of a sphere from the far part, seen from near its
// centre, which is what it is for.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "tools/fbx_compare/PointSector.h"
#include "tools/fbx_compare/PointTree.h"

namespace {

using Points = std::vector<ObjPoint>;

// Points of the unit sphere about centre within angle of the direction (1, 0, 0) turned
// by turn about z.
Points spherePatch(const ObjPoint& centre, double turn, double angle, std::size_t count) {
    Points points;
    for (std::size_t i = 0; i < count; ++i) {
        const double off = angle * static_cast<double>(i) / static_cast<double>(count);
        const double around = 2.399963 * static_cast<double>(i);
        const ObjPoint local{std::cos(off), std::sin(off) * std::cos(around),
                             std::sin(off) * std::sin(around)};
        points.push_back({centre.x + local.x * std::cos(turn) - local.y * std::sin(turn),
                          centre.y + local.x * std::sin(turn) + local.y * std::cos(turn),
                          centre.z + local.z});
    }
    return points;
}

double nearestOf(const ObjPoint& query, const Points& points) {
    double nearest = INFINITY;
    for (const ObjPoint& p : points) {
        nearest = std::min(nearest, pointDistance(query, p));
    }
    return nearest;
}

// Sectors of random patches about random centres, alone and joined in pairs with a point
// more, against queries on their points, at the centre, near it and about.
TEST(PointSector, NeverExceedsADistanceToItsPoints) {
    std::mt19937_64 engine(31);
    const auto unit = [&engine] { return static_cast<double>(engine() >> 11) * 0x1p-53; };
    for (int round = 0; round < 300; ++round) {
        const double scale = std::pow(10.0, unit() * 40 - 20);
        const ObjPoint centre{unit() * scale, -unit() * scale, unit() * scale};
        const auto patch = [&] {
            Points points = spherePatch({0, 0, 0}, unit() * 6.3, unit() * 3.2, 1 + engine() % 40);
            for (ObjPoint& p : points) {
                const double r = scale * (0.5 + unit());
                p = {centre.x + p.x * r, centre.y + p.y * r, centre.z + p.z * r};
            }
            return points;
        };
        const Points first = patch();
        const Points second = patch();
        const ObjPoint extra{centre.x + (unit() - 0.5) * scale, centre.y, centre.z};
        const PointSector ofFirst(centre, first.data(), first.data() + first.size());
        const PointSector ofSecond(centre, second.data(), second.data() + second.size());
        const PointSector joined(ofFirst, first.size(), ofSecond, second.size(),
                                 offsetFrom(centre, extra));
        Points all = first;
        all.insert(all.end(), second.begin(), second.end());
        all.push_back(extra);

        Points queries = all;
        queries.push_back(centre);
        for (int q = 0; q < 20; ++q) {
            const double reach = scale * (q < 10 ? 0.01 : 3.0);
            queries.push_back({centre.x + (unit() * 2 - 1) * reach,
                               centre.y + (unit() * 2 - 1) * reach,
                               centre.z + (unit() * 2 - 1) * reach});
        }
        for (const ObjPoint& query : queries) {
            const CentreOffset offset = offsetFrom(centre, query);
            SCOPED_TRACE(testing::Message() << "round " << round << ", query (" << query.x << ", "
                                            << query.y << ", " << query.z << ")");
            ASSERT_LE(ofFirst.distanceAtLeast(offset), nearestOf(query, first));
            ASSERT_LE(joined.distanceAtLeast(offset), nearestOf(query, all));
        }
    }
}

// From a point 0.01 from the centre, the nearest point of the sphere lies 0.99 away and
// every other about as far. A box around a patch a quarter or a half turn off reaches
// nearer than that; the sector bound still tells that patch is farther.
TEST(PointSector, ToldApartThePartsOfASphereSeenFromNearItsCentre) {
    const ObjPoint centre{5, -2, 1};
    const ObjPoint query{centre.x + 0.01, centre.y, centre.z};
    const double nearest = nearestOf(query, spherePatch(centre, 0.0, 0.05, 200));
    EXPECT_NEAR(nearest, 0.99, 1e-9);
    for (const double turn : {M_PI / 2, M_PI}) {
        const Points patch = spherePatch(centre, turn, 0.05, 200);
        const PointSector sector(centre, patch.data(), patch.data() + patch.size());
        EXPECT_GT(sector.distanceAtLeast(offsetFrom(centre, query)), nearest + 0.009)
            << "a patch turned by " << turn;
    }
}

// Lengths whose squares would overflow or lose their digits bound nothing.
TEST(PointSector, BoundsNothingBeyondTheRangeOfSquares) {
    const Points huge{{1e100, 0, 0}, {0, 1e100, 0}};
    const PointSector sector({0, 0, 0}, huge.data(), huge.data() + huge.size());
    EXPECT_EQ(sector.distanceAtLeast(offsetFrom({0, 0, 0}, {0, 0, 0})), -INFINITY);
    const Points small{{1, 0, 0}};
    const PointSector usable({0, 0, 0}, small.data(), small.data() + small.size());
    EXPECT_EQ(usable.distanceAtLeast(offsetFrom({0, 0, 0}, {1e100, 0, 0})), -INFINITY);
    EXPECT_EQ(usable.distanceAtLeast(offsetFrom({0, 0, 0}, {1e-100, 0, 0})), -INFINITY);
}

}  // namespace
