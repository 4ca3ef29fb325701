// fbx_compare's nearest-point search against the brute force it replaced: for random
// point sets of fixed seeds, in shapes that are hard for a k-d tree (flat, on a line,
// many copies of few points, spans beyond what a double holds, a sphere about equally far
// from its centre, several spheres each shrunk almost to a point) and with the queries
// among the points or apart from them (moved, scaled up or down about a point outside,
// nested inside, or so far that every difference overflows), the search and the deviation
// are the brute force's to the last bit, and the verdict is the brute force's at the
// tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tools/fbx_compare/LargestNearest.h"
#include "tools/fbx_compare/MeshComparison.h"
#include "tools/fbx_compare/PointTree.h"

namespace {

using Points = std::vector<ObjPoint>;

enum class Shape {
    cube,
    plane,
    line,
    fewPlaces,
    hugeSpan,
    sphere,
    twoSpheres,
    eightSpheres,
    gridOfSpheres
};

// The centre of the sphere a point of twoSpheres, eightSpheres or gridOfSpheres lies on.
ObjPoint sphereCentre(Shape shape, const ObjPoint& p) {
    const auto side = [](double v) { return v < 0 ? -1.5 : 1.5; };
    const auto onGrid = [](double v) { return 3 * std::round(v / 3); };
    switch (shape) {
        case Shape::eightSpheres:
            return {side(p.x), side(p.y), side(p.z)};
        case Shape::gridOfSpheres:
            return {onGrid(p.x), onGrid(p.y), onGrid(p.z)};
        default:
            return {side(p.x), 0, 0};
    }
}

ObjPoint onUnitSphere(const ObjPoint& p) {
    const double length = std::hypot(p.x, p.y, p.z);
    return length > 0 ? ObjPoint{p.x / length, p.y / length, p.z / length} : ObjPoint{1, 0, 0};
}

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
            case Shape::sphere:
                points.push_back(onUnitSphere(p));
                break;
            case Shape::twoSpheres: {  // about (-1.5, 0, 0) and (1.5, 0, 0)
                const ObjPoint q = onUnitSphere(p);
                points.push_back({q.x + (i % 2 == 0 ? -1.5 : 1.5), q.y, q.z});
                break;
            }
            case Shape::eightSpheres: {  // about (+-1.5, +-1.5, +-1.5)
                const ObjPoint q = onUnitSphere(p);
                const auto side = [i](int bit) { return (i >> bit) % 2 == 0 ? -1.5 : 1.5; };
                points.push_back({q.x + side(0), q.y + side(1), q.z + side(2)});
                break;
            }
            case Shape::gridOfSpheres: {  // 27, about (0, 0, 0), (3, 0, 0), ... (6, 6, 6)
                const ObjPoint q = onUnitSphere(p);
                const auto along = [i](std::size_t step) { return 3.0 * (i / step % 3); };
                points.push_back({q.x + along(1), q.y + along(3), q.z + along(9)});
                break;
            }
        }
    }
    return points;
}

// Where the queries stand against the set, which lies about the origin within 1 (two
// spheres: about their centres).
enum class Placement {
    among,
    moved,
    scaledUp,
    scaledDown,
    nested,
    nestedAtAPoint,
    nestedInEach,
    nestedInEachAtAPoint,
    nestedInEachOffCentre,
    overflowing
};

// The point of the shape as the set or the queries of the placement have it.
ObjPoint placed(const ObjPoint& p, Shape shape, Placement placement, bool query) {
    const auto about = [&p](double factor, const ObjPoint& centre) {
        return ObjPoint{centre.x + (p.x - centre.x) * factor, centre.y + (p.y - centre.y) * factor,
                        centre.z + (p.z - centre.z) * factor};
    };
    if (placement == Placement::overflowing) {  // both apart by more than a double holds
        return {(query ? 1.2e308 : -1.2e308) + p.x * 1e307, p.y * 1e307, p.z * 1e307};
    }
    if (!query) {
        return p;
    }
    switch (placement) {
        case Placement::moved:
            return {p.x + 10, p.y, p.z};
        case Placement::scaledUp:
            return about(100, {3, 0, 0});
        case Placement::scaledDown:
            return about(0.01, {3, 0, 0});
        case Placement::nested:
            return about(0.01, {0, 0, 0});
        case Placement::nestedAtAPoint:
            return about(1e-9, {0, 0, 0});
        case Placement::nestedInEach:
            return about(1e-6, sphereCentre(shape, p));
        case Placement::nestedInEachAtAPoint:
            return about(1e-13, sphereCentre(shape, p));
        case Placement::nestedInEachOffCentre: {
            const ObjPoint centre = sphereCentre(shape, p);
            return about(1e-13, {centre.x + 0.3, centre.y - 0.2, centre.z + 0.4});
        }
        default:
            return p;
    }
}

Points placedPoints(const Points& points, Shape shape, Placement placement, bool query) {
    Points result;
    for (const ObjPoint& p : points) {
        result.push_back(placed(p, shape, placement, query));
    }
    return result;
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
    Placement placement = Placement::among;
    bool copies = false;   // the queries are the set's own points, placed
    bool swapped = false;  // the placed points are searched in, the others search
};

void PrintTo(const PointSets& sets, std::ostream* out) {
    *out << sets.name;
}

// The set and the queries of the case.
struct Drawn {
    Points set;
    Points queries;
};

Drawn draw(const PointSets& sets) {
    const Points set = randomPoints(sets.shape, sets.seed, sets.setSize);
    const Points queries =
        sets.copies ? set : randomPoints(sets.shape, sets.seed + 1, sets.querySize);
    Drawn drawn{placedPoints(set, sets.shape, sets.placement, false),
                placedPoints(queries, sets.shape, sets.placement, true)};
    if (sets.swapped) {
        std::swap(drawn.set, drawn.queries);
    }
    return drawn;
}

// A deviation as a comparison may give it for the brute force's exact one.
void expectDeviationOf(double deviation, double exact) {
    EXPECT_LE(deviation, exact);
    EXPECT_GE(deviation, exact * (1 - 1e-10));
}

class NearestPoints : public testing::TestWithParam<PointSets> {};

// With the sectors seen from the set's middle, from the queries' and from a point of the
// set, away from both.
TEST_P(NearestPoints, AreTheBruteForcesToTheLastBit) {
    Drawn drawn = draw(GetParam());
    const Points& set = drawn.set;
    drawn.queries.insert(drawn.queries.end(), set.begin(),
                         set.begin() + std::min<std::size_t>(set.size(), 50));
    PointBox queryBox;
    queryBox.extend(drawn.queries.data(), drawn.queries.data() + drawn.queries.size());
    const auto aimedAt = [&set](const ObjPoint& centre) {
        PointTree tree(set);
        tree.aimSectorsAt(centre);
        return tree;
    };
    const PointTree trees[] = {PointTree(set), aimedAt(queryBox.middle()), aimedAt(set.front())};
    for (const ObjPoint& q : drawn.queries) {
        const double nearest = bruteNearest(q, set);
        for (const PointTree& tree : trees) {
            ASSERT_EQ(tree.nearestDistance(q), nearest)
                << "(" << q.x << ", " << q.y << ", " << q.z << "), tree " << &tree - trees;
        }
    }
}

// A search that may stop gives, within what is enough, the distance of some point of the
// set and no less than the nearest; else the nearest to the last bit. Around the nearest
// distance, where a search that first skips what is a hair nearer than found must go on
// exactly.
TEST_P(NearestPoints, StopOnlyWithinWhatIsEnoughAndAreElseExact) {
    Drawn drawn = draw(GetParam());
    const Points& set = drawn.set;
    drawn.queries.resize(std::min<std::size_t>(drawn.queries.size(), 300));
    PointTree tree(set);
    PointBox queryBox;
    queryBox.extend(drawn.queries.data(), drawn.queries.data() + drawn.queries.size());
    tree.aimSectorsAt(queryBox.middle());
    const auto isDistanceOfAPoint = [&set](const ObjPoint& q, double distance) {
        return std::any_of(set.begin(), set.end(), [&](const ObjPoint& s) {
            return std::hypot(q.x - s.x, q.y - s.y, q.z - s.z) == distance;
        });
    };
    for (const ObjPoint& q : drawn.queries) {
        const double nearest = bruteNearest(q, set);
        for (const double enough :
             {0.0, nearest * (1 - 0x1p-30), std::nextafter(nearest, 0.0), nearest,
              nearest * (1 + 0x1p-40), nearest * (1 + 0x1p-30), nearest * 2}) {
            if (!std::isfinite(enough)) {
                continue;
            }
            const double found = tree.nearestDistance(q, enough);
            SCOPED_TRACE(testing::Message() << "(" << q.x << ", " << q.y << ", " << q.z
                                            << "), enough " << enough << ", found " << found);
            if (found <= enough) {
                ASSERT_GE(found, nearest);
                ASSERT_TRUE(isDistanceOfAPoint(q, found));
            } else {
                ASSERT_EQ(found, nearest);
            }
        }
    }
}

// The comparison of a mesh M with the OBJ group M of all the points given.
MeshComparison compared(const Points& scene, const Points& obj) {
    std::vector<ObjGroups::Use> uses;
    for (std::uint32_t p = 0; p < obj.size(); ++p) {
        uses.push_back({0, p});
    }
    return compareMeshes({{"M", {}, scene}}, ObjGroups(obj, {"M"}, {{0, 1}}, uses));
}

// The deviation of a comparison is the brute force's largest distance over the diagonal
// of the OBJ's points, or at most 1e-10 of it less, never more.
TEST_P(NearestPoints, GiveTheDeviationOfTheBruteForce) {
    const Drawn drawn = draw(GetParam());
    const Points& obj = drawn.set;
    const Points& scene = drawn.queries;
    const MeshComparison comparison = compared(scene, obj);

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
        expectDeviationOf(*comparison.relativeDeviation, largest / size);
    } else {
        EXPECT_FALSE(comparison.relativeDeviation) << *comparison.relativeDeviation;
    }
}

INSTANTIATE_TEST_SUITE_P(
    RandomSets, NearestPoints,
    // Few points against many queries find the rare query whose nearest point lies just
    // beyond a split, where a search that skips too much goes wrong. Queries nested in a
    // sphere are about equally far from all of its points, where a bound that is a little
    // too high skips the nearest.
    testing::Values(
        PointSets{"cube", Shape::cube, 1, 2000, 500},
        PointSets{"cube_many_queries", Shape::cube, 2, 300, 20000},
        PointSets{"cube_small", Shape::cube, 3, 7, 300},
        PointSets{"cube_one", Shape::cube, 4, 1, 50},
        PointSets{"plane", Shape::plane, 5, 2000, 500},
        PointSets{"plane_many_queries", Shape::plane, 6, 100, 20000},
        PointSets{"line", Shape::line, 7, 1500, 500},
        PointSets{"few_places", Shape::fewPlaces, 8, 3000, 300},
        PointSets{"huge_span", Shape::hugeSpan, 9, 1500, 500},
        PointSets{"huge_span_small", Shape::hugeSpan, 10, 40, 200},
        PointSets{"sphere", Shape::sphere, 11, 2000, 500},
        PointSets{"cube_moved", Shape::cube, 12, 2000, 500, Placement::moved},
        PointSets{"sphere_moved", Shape::sphere, 13, 2000, 500, Placement::moved},
        PointSets{"cube_scaled_up", Shape::cube, 14, 2000, 500, Placement::scaledUp},
        PointSets{"sphere_scaled_down", Shape::sphere, 15, 2000, 500, Placement::scaledDown},
        PointSets{"sphere_nested", Shape::sphere, 16, 3000, 3000, Placement::nested},
        PointSets{"sphere_nested_copy", Shape::sphere, 17, 3000, 0, Placement::nested, true},
        PointSets{"sphere_many_nested", Shape::sphere, 18, 200, 20000, Placement::nested},
        PointSets{"plane_nested_copy", Shape::plane, 19, 2000, 0, Placement::nested, true},
        PointSets{"cube_nested", Shape::cube, 20, 2000, 2000, Placement::nested},
        // Copies shrunk almost to a point, where every distance is about the same, and
        // copies of two spheres side by side, each shrunk about its own centre, enough
        // for each to be searched as a cluster of its own.
        PointSets{"sphere_nested_at_a_point", Shape::sphere, 23, 3000, 0, Placement::nestedAtAPoint,
                  true},
        PointSets{"two_spheres_nested_in_each", Shape::twoSpheres, 24, 2000, 8400,
                  Placement::nestedInEach},
        // Several spheres each shrunk almost to a point, about its centre or off it: a
        // query that enters the wrong copy first finds all of its points about equally
        // far.
        PointSets{"eight_spheres_nested_at_points", Shape::eightSpheres, 25, 4000, 0,
                  Placement::nestedInEachAtAPoint, true},
        PointSets{"eight_spheres_nested_off_centre", Shape::eightSpheres, 26, 4000, 0,
                  Placement::nestedInEachOffCentre, true},
        PointSets{"eight_spheres_searching_points", Shape::eightSpheres, 27, 4000, 0,
                  Placement::nestedInEachAtAPoint, true, true},
        PointSets{"cube_overflowing", Shape::cube, 21, 1000, 500, Placement::overflowing},
        PointSets{"sphere_overflowing_copy", Shape::sphere, 22, 1000, 0, Placement::overflowing,
                  true}),
    [](const testing::TestParamInfo<PointSets>& info) { return std::string(info.param.name); });

// Points a hair off a line, at a scale where the sum of their directions from the tree's
// centre cancels to about 2^-537 and its square no longer holds its digits: a sector axis
// of 0.79 instead of 1 put the nearest point (1.5, 2h, 0) to q 1.89 away instead of 1.68,
// and skipped it. Every scale k of h = k 2^-548 around the failing ones, and with the
// coordinates turned either way.
struct TinyScaleSets {
    Points obj;
    Points scene;  // the OBJ's points and q
};

TinyScaleSets tinyScaleSets(int k, int turn) {
    const double h = k * 0x1p-548;
    Points obj;
    for (const double x : {-2.5, -2.0, -1.75, -1.5, -1.25, -1.0, -0.75, -0.5, 0.25, 0.5, 0.625,
                           0.75, 1.0, 1.25, 1.375, 1.5}) {
        obj.push_back({x, 2 * h, 0});
    }
    for (int i = 0; i <= 16; ++i) {
        obj.push_back({1.5625 + i * (2.5 - 1.5625) / 16, 0, i % 2 == 0 ? 1.0 : -1.0});
    }
    Points scene = obj;
    scene.push_back({2, h - 1.6, 0});
    const auto turned = [turn](const ObjPoint& p) {
        return turn == 0 ? p : turn == 1 ? ObjPoint{p.z, p.x, p.y} : ObjPoint{p.y, p.z, p.x};
    };
    std::transform(obj.begin(), obj.end(), obj.begin(), turned);
    std::transform(scene.begin(), scene.end(), scene.begin(), turned);
    return {obj, scene};
}

TEST(PointTree, FindsTheNearestPointAtScalesWhereSquaresLoseTheirDigits) {
    for (int k = 60; k <= 110; ++k) {
        for (int turn = 0; turn < 3; ++turn) {
            const TinyScaleSets sets = tinyScaleSets(k, turn);
            const ObjPoint& q = sets.scene.back();
            SCOPED_TRACE(testing::Message() << "k " << k << ", turn " << turn);
            EXPECT_EQ(PointTree(sets.obj).nearestDistance(q), bruteNearest(q, sets.obj));
            const MeshComparison comparison = compared(sets.scene, sets.obj);
            ASSERT_TRUE(comparison.relativeDeviation);
            expectDeviationOf(*comparison.relativeDeviation,
                              bruteOneWay(sets.scene, sets.obj) / std::hypot(5.0, 2.0));
        }
    }
    const TinyScaleSets first = tinyScaleSets(75, 0);
    EXPECT_NEAR(PointTree(first.obj).nearestDistance(first.scene.back()), 1.67631, 1e-5);
    EXPECT_EQ(describeComparison(compared(first.scene, first.obj)),
              "meshes 1, vertices 34, max deviation / size 0.311, FAIL: deviation beyond 1e-4");
}

TEST(PointTree, AnEmptySetHasNoNearestPoint) {
    EXPECT_EQ(PointTree({}).nearestDistance({0, 0, 0}), INFINITY);
}

// Points that all lie farther from every point of the other side than a double holds:
// once the figure is infinite nothing raises it, so the first search is the last.
TEST(LargestNearest, MeasuresEachPointOnceWhereEveryDistanceOverflows) {
    constexpr std::size_t kCount = 20000;
    Points scene;
    Points obj;
    for (std::size_t i = 0; i < kCount; ++i) {
        scene.push_back({static_cast<double>(i), -0.75e308, -0.75e308});
        obj.push_back({static_cast<double>(i), 0.75e308, 0.75e308});
    }
    std::vector<double> shares;
    LargestNearest largest(2 * kCount, INFINITY,
                           [&shares](double share) { shares.push_back(share); });
    largest.measure(scene, obj);
    EXPECT_EQ(largest.distance(), INFINITY);
    EXPECT_LE(largest.measuredDistances(), kCount);
    ASSERT_FALSE(shares.empty());
    EXPECT_EQ(shares.back(), 1.0);
}

// Copies of spheres each shrunk almost to a point: a point searched for may meet a wrong
// copy first, all of whose points lie about equally far. Counted, not timed: the search
// that scanned such a copy whole measured about a thousand distances a point here.
TEST(LargestNearest, CopiesShrunkAlmostToPointsCostAFewDistancesAPoint) {
    const PointSets cases[] = {
        {"eight_at_their_centres", Shape::eightSpheres, 31, 16000, 0,
         Placement::nestedInEachAtAPoint, true},
        {"eight_off_their_centres", Shape::eightSpheres, 32, 16000, 0,
         Placement::nestedInEachOffCentre, true},
        {"two_at_their_centres", Shape::twoSpheres, 33, 16000, 0, Placement::nestedInEachAtAPoint,
         true},
        {"twenty_seven_at_their_centres", Shape::gridOfSpheres, 34, 64800, 0,
         Placement::nestedInEachAtAPoint, true},
    };
    for (const PointSets& sets : cases) {
        const Drawn drawn = draw(sets);
        LargestNearest largest(2 * drawn.set.size(), INFINITY, {});
        largest.measure(drawn.queries, drawn.set);
        const double perPoint = static_cast<double>(largest.measuredDistances()) /
                                static_cast<double>(2 * drawn.set.size());
        EXPECT_LT(perPoint, 100) << sets.name;
    }
}

// A verdict at the tolerance is the brute force's, though the figure may lie a little
// below: a mesh two points apart from its group across a size s, the second a hair
// farther than the first, at every step of a double about 1e-4 s.
TEST(MeshComparison, TheVerdictAtTheToleranceIsTheBruteForces) {
    for (const double size : {10000.0, 1.0, 3.0, 0.7, 1e300, 0x1p-1000, 1e-310}) {
        double far = 1e-4 * size;
        for (int step = 0; step < 3; ++step) {
            far = std::nextafter(far, 0.0);
        }
        for (int step = 0; step < 6; ++step, far = std::nextafter(far, INFINITY)) {
            const double near = std::nextafter(far, 0.0);
            const MeshComparison comparison =
                compared({{0, near, 0}, {size, far, 0}}, {{0, 0, 0}, {size, 0, 0}});
            const bool ok = far / size <= 1e-4;
            EXPECT_EQ(comparison.failure, ok ? "" : "deviation beyond 1e-4")
                << "size " << size << ", distance " << far;
        }
    }
    EXPECT_EQ(describeComparison(
                  compared({{0, 1, 0}, {10000, 1 + 0x1p-52, 0}}, {{0, 0, 0}, {10000, 0, 0}})),
              "meshes 1, vertices 2, max deviation / size 0.0001, FAIL: deviation beyond 1e-4");
    EXPECT_EQ(describeComparison(compared({{0, 1, 0}, {10000, 1, 0}}, {{0, 0, 0}, {10000, 0, 0}})),
              "meshes 1, vertices 2, max deviation / size 0.0001, ok");
}

}  // namespace
