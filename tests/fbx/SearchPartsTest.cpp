// Where fbx_compare's searches see the other side's sectors from: the parts cover the
// searched points once, in order, so that no point goes unsearched; copies shrunk inside
// spheres are seen from within each sphere, also where the halving of the side cut
// through them, but for a few points where it did; and points among the other side's are
// seen from one centre, at no cost.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/fbx/FibonacciSphere.h"
#include "tools/fbx_compare/SearchParts.h"

namespace {

using Points = std::vector<ObjPoint>;

// Spheres of the radius about (0, 0, 0), (3, 0, 0), ... of count points each.
Points spheresInARow(int spheres, std::size_t count, double radius) {
    Points points;
    for (int s = 0; s < spheres; ++s) {
        const Points one = spherePoints(count, 0.0, {3.0 * s, 0, 0}, radius);
        points.insert(points.end(), one.begin(), one.end());
    }
    return points;
}

struct Parted {
    Points searched;  // in tree order
    std::vector<SearchPart> parts;
};

Parted parted(Points searched, const Points& other, std::size_t leastPoints) {
    PointTree::arrange(searched);
    std::vector<SearchPart> parts = searchParts(searched, PointTree(other), leastPoints);
    return {std::move(searched), std::move(parts)};
}

void expectEveryPointOnce(const Parted& p) {
    std::size_t next = 0;
    for (const SearchPart& part : p.parts) {
        ASSERT_EQ(part.begin, next);
        ASSERT_LT(part.begin, part.end);
        next = part.end;
    }
    EXPECT_EQ(next, p.searched.size());
}

// Copies of 6000 points, each shrunk by 1e-6 inside its sphere, parted at 4096: of three,
// the halving cuts through the middle one and finds no part of it whole. A part of fewer
// than 128 points that holds points of two copies is not cut again: it keeps the centre
// before it.
TEST(SearchParts, SeeCopiesShrunkInsideSpheresFromWithinEachSphere) {
    for (const int spheres : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << spheres << " spheres");
        const Parted p =
            parted(spheresInARow(spheres, 6000, 1e-6), spheresInARow(spheres, 6000, 1.0), 4096);
        expectEveryPointOnce(p);
        std::size_t fromAfar = 0;
        for (const SearchPart& part : p.parts) {
            for (std::size_t i = part.begin; i < part.end; ++i) {
                const ObjPoint& q = p.searched[i];
                const ObjPoint sphereCentre{3.0 * std::round(q.x / 3), 0, 0};
                fromAfar += !(pointDistance(part.centre, sphereCentre) <= 1e-5);  // or no number
            }
        }
        // Only the points of the smallest parts that a halving cut through two copies.
        EXPECT_LE(fromAfar, 128u * (spheres - 1));
    }
}

TEST(SearchParts, SeePointsAmongTheOtherSidesFromItsMiddle) {
    const Points spheres = spheresInARow(2, 6000, 1.0);
    const Parted p = parted(spheres, spheres, 4096);
    expectEveryPointOnce(p);
    const PointBox box = PointBox::around(spheres.data(), spheres.data() + spheres.size());
    for (const SearchPart& part : p.parts) {
        EXPECT_EQ(pointDistance(part.centre, box.middle()), 0.0);
    }
}

TEST(SearchParts, CoverNothingOfNoPoints) {
    const Points spheres = spheresInARow(1, 100, 1.0);
    EXPECT_TRUE(parted({}, spheres, 4096).parts.empty());
}

}  // namespace
