// fbx_compare's nearest-point search against the brute force it replaced: for random
// point sets of fixed seeds, in shapes that are hard for a k-d tree (flat, on a line,
// many copies of few points, spans beyond what a double holds), the search and the
// deviation are the brute force's to the last bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tools/fbx_compare/MeshComparison.h"
#include "tools/fbx_compare/PointTree.h"

namespace {

using Points = std::vector<ObjPoint>;

enum class Shape { cube, plane, line, fewPlaces, hugeSpan };

// Random points of a shape; the same for a seed on every machine (the engine is fixed by
// the standard, the conversion to a double is done here).
Points randomPoints(Shape shape, std::uint64_t seed, std::size_t count) {
    std::mt19937_64 engine(seed);
    const auto unit = [&engine] { return static_cast<double>(engine() >> 11) * 0x1p-53; };
    Points points;
    Points places;
    for (int i = 0; i < 7; ++i) {
        places.push_back({unit(), unit(), unit()});
    }
    for (std::size_t i = 0; i < count; ++i) {
        const ObjPoint p{unit() * 2 - 1, unit() * 2 - 1, unit() * 2 - 1};
        switch (shape) {
            case Shape::cube:
                points.push_back(p);
                break;
            case Shape::plane:
                points.push_back({p.x, p.y, 0.25});
                break;
            case Shape::line:
                points.push_back({p.x, -p.x, 0});
                break;
            case Shape::fewPlaces:
                points.push_back(places[engine() % places.size()]);
                break;
            case Shape::hugeSpan:
                points.push_back({p.x * 1.7e308, p.y * 1e300, p.z * 1e-300});
                break;
        }
    }
    return points;
}

// Distances and their smallest as the brute force took them.
double bruteNearest(const ObjPoint& p, const Points& set) {
    double nearest = INFINITY;
    for (const ObjPoint& q : set) {
        nearest = std::min(nearest, std::hypot(p.x - q.x, p.y - q.y, p.z - q.z));
    }
    return nearest;
}

double bruteOneWay(const Points& from, const Points& to) {
    double largest = 0.0;
    for (const ObjPoint& p : from) {
        largest = std::max(largest, bruteNearest(p, to));
    }
    return largest;
}

struct PointSets {
    const char* name;
    Shape shape;
    std::uint64_t seed;
    std::size_t setSize;
    std::size_t querySize;
};

void PrintTo(const PointSets& sets, std::ostream* out) {
    *out << sets.name;
}

class NearestPoints : public testing::TestWithParam<PointSets> {};

TEST_P(NearestPoints, AreTheBruteForcesToTheLastBit) {
    const PointSets& sets = GetParam();
    const Points set = randomPoints(sets.shape, sets.seed, sets.setSize);
    Points queries = randomPoints(sets.shape, sets.seed + 1, sets.querySize);
    queries.insert(queries.end(), set.begin(), set.begin() + std::min<std::size_t>(set.size(), 50));
    const PointTree tree(set);
    for (const ObjPoint& q : queries) {
        ASSERT_EQ(tree.nearestDistance(q), bruteNearest(q, set))
            << "(" << q.x << ", " << q.y << ", " << q.z << ")";
    }
}

// The deviation of a comparison is the brute force's largest distance over the diagonal
// of the OBJ's points.
TEST_P(NearestPoints, GiveTheDeviationOfTheBruteForce) {
    const PointSets& sets = GetParam();
    const Points obj = randomPoints(sets.shape, sets.seed, sets.setSize);
    const Points scene = randomPoints(sets.shape, sets.seed + 1, sets.querySize);
    std::vector<ObjGroups::Use> uses;
    for (std::uint32_t p = 0; p < obj.size(); ++p) {
        uses.push_back({0, p});
    }
    const ObjGroups groups(obj, {"M"}, {{0, 1}}, uses);
    const MeshComparison comparison = compareMeshes({{"M", {}, scene}}, groups);

    ObjPoint low{INFINITY, INFINITY, INFINITY};
    ObjPoint high{-INFINITY, -INFINITY, -INFINITY};
    for (const ObjPoint& p : obj) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    const double size = std::hypot(high.x - low.x, high.y - low.y, high.z - low.z);
    const double largest = std::max(bruteOneWay(scene, obj), bruteOneWay(obj, scene));
    if (std::isfinite(size) && std::isfinite(largest / size)) {
        ASSERT_TRUE(comparison.relativeDeviation) << comparison.failure;
        EXPECT_EQ(*comparison.relativeDeviation, largest / size);
    } else {
        EXPECT_FALSE(comparison.relativeDeviation) << *comparison.relativeDeviation;
    }
}

INSTANTIATE_TEST_SUITE_P(
    RandomSets, NearestPoints,
    // Few points against many queries find the rare query whose nearest point lies just
    // beyond a split, where a search that skips too much goes wrong.
    testing::Values(PointSets{"cube", Shape::cube, 1, 2000, 500},
                    PointSets{"cube_many_queries", Shape::cube, 2, 300, 20000},
                    PointSets{"cube_small", Shape::cube, 3, 7, 300},
                    PointSets{"cube_one", Shape::cube, 4, 1, 50},
                    PointSets{"plane", Shape::plane, 5, 2000, 500},
                    PointSets{"plane_many_queries", Shape::plane, 6, 100, 20000},
                    PointSets{"line", Shape::line, 7, 1500, 500},
                    PointSets{"few_places", Shape::fewPlaces, 8, 3000, 300},
                    PointSets{"huge_span", Shape::hugeSpan, 9, 1500, 500},
                    PointSets{"huge_span_small", Shape::hugeSpan, 10, 40, 200}),
    [](const testing::TestParamInfo<PointSets>& info) { return std::string(info.param.name); });

TEST(PointTree, AnEmptySetHasNoNearestPoint) {
    EXPECT_EQ(PointTree({}).nearestDistance({0, 0, 0}), INFINITY);
}

}  // namespace
