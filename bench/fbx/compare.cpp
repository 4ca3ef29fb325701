// fbx_compare's comparison of a mesh of N points with its OBJ group, both ways, each
// point's nearest in the other set, for the ways the two sides agree or disagree: the OBJ
// a sphere's export (matched), the FBX's sphere moved away from it, scaled by 100 or by
// 0.01 about a point outside it (as a unit mismatch does), the sphere against its own
// copy scaled by 0.01 about its centre (nested), or by 1e-9, nested almost at one point,
// and a mesh of two spheres side by side against its copy with each sphere shrunk by 1e-6
// about its own centre (two clusters); meshes of several spheres, on a grid or at random
// places, each shrunk almost to a point about its centre or about a point off it (spheres
// at a point), and 27 on a grid each shrunk by 1e-6; and a mesh every one of whose
// distances to the OBJ is beyond what a double holds (overflowing). The time should grow as
// N log N in each (reported as the complexity), where the brute force grew as N squared; the
// cases that disagree should take no more than a few times the matched one. The 27 spheres
// are slower, and grow faster: the halvings that part the points cut through the copies
// (SearchParts.h).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "tests/fbx/FibonacciSphere.h"
#include "tools/fbx_compare/MeshComparison.h"

namespace {

std::vector<ObjPoint> scaled(std::vector<ObjPoint> points, double factor, ObjPoint offset) {
    for (ObjPoint& p : points) {
        p = {p.x * factor + offset.x, p.y * factor + offset.y, p.z * factor + offset.z};
    }
    return points;
}

// The OBJ side (a sphere of the case's) and the FBX side made from it.
struct Sides {
    std::vector<ObjPoint> obj;
    std::vector<ObjPoint> fbx;
};

enum class Case {
    matched,
    moved,
    scaledUp,
    scaledDown,
    nested,
    nestedAtAPoint,
    twoClusters,
    fourOnAGridAtAPoint,
    eightOnAGridAtAPoint,
    eightOffCentreAtAPoint,
    eightAtRandomAtAPoint,
    twentySevenOnAGrid,
    overflowing
};

// Unit spheres of about count points in all, one at each centre, and the copy with each
// shrunk by factor about its centre moved by off.
Sides spheres(std::size_t count, const std::vector<ObjPoint>& centres, double factor,
              ObjPoint off = {0, 0, 0}) {
    Sides made;
    for (const ObjPoint& c : centres) {
        const std::vector<ObjPoint> sphere = spherePoints(count / centres.size(), 0.0, c);
        const ObjPoint about{c.x + off.x, c.y + off.y, c.z + off.z};
        for (const ObjPoint& p : sphere) {
            made.obj.push_back(p);
            made.fbx.push_back({about.x + (p.x - about.x) * factor,
                                about.y + (p.y - about.y) * factor,
                                about.z + (p.z - about.z) * factor});
        }
    }
    return made;
}

// Centres 3 apart on a grid of the given counts along x, y and z.
std::vector<ObjPoint> grid(int nx, int ny, int nz) {
    std::vector<ObjPoint> centres;
    for (int x = 0; x < nx; ++x) {
        for (int y = 0; y < ny; ++y) {
            for (int z = 0; z < nz; ++z) {
                centres.push_back({3.0 * x, 3.0 * y, 3.0 * z});
            }
        }
    }
    return centres;
}

// Eight centres drawn in a cube of side 8, the same on every machine.
std::vector<ObjPoint> randomCentres() {
    std::mt19937_64 engine(36);
    const auto coordinate = [&engine] { return static_cast<double>(engine() >> 11) * 0x1p-50; };
    std::vector<ObjPoint> centres;
    for (int i = 0; i < 8; ++i) {
        centres.push_back({coordinate(), coordinate(), coordinate()});
    }
    return centres;
}

// Points along x, all farther from the other side's than a double holds.
Sides overflowing(std::size_t count) {
    Sides made;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i);
        made.obj.push_back({x, 0.75e308, 0.75e308});
        made.fbx.push_back({x, -0.75e308, -0.75e308});
    }
    return made;
}

Sides sides(Case which, std::size_t count) {
    const std::vector<ObjPoint> sphere = spherePoints(count, 0.0);
    const std::vector<ObjPoint> offCentre = spherePoints(count, 0.0, {3, 0, 0});
    switch (which) {
        case Case::matched:  // an export's rounding turns the points a little
            return {spherePoints(count, 1e-6), sphere};
        case Case::moved:
            return {sphere, scaled(sphere, 1, {10, 0, 0})};
        case Case::scaledUp:
            return {offCentre, scaled(offCentre, 100, {0, 0, 0})};
        case Case::scaledDown:
            return {offCentre, scaled(offCentre, 0.01, {0, 0, 0})};
        case Case::nested:
            return {sphere, scaled(sphere, 0.01, {0, 0, 0})};
        case Case::nestedAtAPoint:
            return {sphere, scaled(sphere, 1e-9, {0, 0, 0})};
        case Case::twoClusters:
            return spheres(count, {{-1.5, 0, 0}, {1.5, 0, 0}}, 1e-6);
        case Case::fourOnAGridAtAPoint:
            return spheres(count, grid(2, 2, 1), 1e-13);
        case Case::eightOnAGridAtAPoint:
            return spheres(count, grid(2, 2, 2), 1e-13);
        case Case::eightOffCentreAtAPoint:
            return spheres(count, grid(2, 2, 2), 1e-13, {0.3, -0.2, 0.4});
        case Case::eightAtRandomAtAPoint:
            return spheres(count, randomCentres(), 1e-13);
        case Case::twentySevenOnAGrid:
            return spheres(count, grid(3, 3, 3), 1e-6);
        case Case::overflowing:
            return overflowing(count);
    }
    return {};
}

void compareSpheres(benchmark::State& state, Case which) {
    Sides made = sides(which, static_cast<std::size_t>(state.range(0)));
    const std::size_t count = made.obj.size();
    const std::vector<SceneMesh> meshes{{"Sphere", {}, std::move(made.fbx)}};
    std::vector<ObjGroups::Use> uses;
    for (std::uint32_t p = 0; p < count; ++p) {
        uses.push_back({0, p});
    }
    const ObjGroups groups(std::move(made.obj), {"Sphere"}, {{0, 1}}, uses);
    for (auto _ : state) {
        benchmark::DoNotOptimize(compareMeshes(meshes, groups));
    }
    state.SetComplexityN(state.range(0));
}

#define SPHERE_CASE(name, which)                   \
    BENCHMARK_CAPTURE(compareSpheres, name, which) \
        ->Arg(5000)                                \
        ->Arg(20000)                               \
        ->Arg(80000)                               \
        ->Arg(320000)                              \
        ->Unit(benchmark::kMillisecond)            \
        ->Complexity(benchmark::oNLogN)

SPHERE_CASE(matched, Case::matched);
SPHERE_CASE(moved, Case::moved);
SPHERE_CASE(scaled_by_100, Case::scaledUp);
SPHERE_CASE(scaled_by_0_01, Case::scaledDown);
SPHERE_CASE(nested, Case::nested);
SPHERE_CASE(nested_at_a_point, Case::nestedAtAPoint);
SPHERE_CASE(two_clusters, Case::twoClusters);
SPHERE_CASE(four_on_a_grid_at_a_point, Case::fourOnAGridAtAPoint);
SPHERE_CASE(eight_on_a_grid_at_a_point, Case::eightOnAGridAtAPoint);
SPHERE_CASE(eight_off_centre_at_a_point, Case::eightOffCentreAtAPoint);
SPHERE_CASE(eight_at_random_at_a_point, Case::eightAtRandomAtAPoint);
SPHERE_CASE(twenty_seven_on_a_grid, Case::twentySevenOnAGrid);
SPHERE_CASE(overflowing, Case::overflowing);

}  // namespace
