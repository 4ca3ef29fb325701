// fbx_compare's comparison of a mesh of N points with its OBJ group, both ways, each
// point's nearest in the other set, for the ways the two sides agree or disagree: the OBJ
// a sphere's export (matched), the FBX's sphere moved away from it, scaled by 100 or by
// 0.01 about a point outside it (as a unit mismatch does), the sphere against its own
// copy scaled by 0.01 about its centre (nested), or by 1e-9, nested almost at one point,
// and a mesh of two spheres side by side against its copy with each sphere shrunk by 1e-6
// about its own centre (two clusters). The time should grow as N log N in each (reported
// as the complexity), where the brute force grew as N squared; the cases that disagree
// should take no more than a few times the matched one.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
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

enum class Case { matched, moved, scaledUp, scaledDown, nested, nestedAtAPoint, twoClusters };

// Each sphere of the two shrunk by factor about its own centre.
std::vector<ObjPoint> twoSpheres(std::size_t count, double factor) {
    std::vector<ObjPoint> points = scaled(spherePoints(count / 2, 0.0), factor, {-1.5, 0, 0});
    const std::vector<ObjPoint> right =
        scaled(spherePoints(count - count / 2, 0.0), factor, {1.5, 0, 0});
    points.insert(points.end(), right.begin(), right.end());
    return points;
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
            return {twoSpheres(count, 1.0), twoSpheres(count, 1e-6)};
    }
    return {};
}

void compareSpheres(benchmark::State& state, Case which) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Sides made = sides(which, count);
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

}  // namespace
