// fbx_compare's comparison of a mesh of N points with its OBJ group, both ways, each
// point's nearest in the other set: the time should grow as N log N (reported as the
// complexity), where the brute force it replaced grew as N squared.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/fbx_compare/MeshComparison.h"

namespace {

// count points spread evenly over a unit sphere (a Fibonacci lattice), turned by angle
// about its axis.
std::vector<ObjPoint> spherePoints(std::size_t count, double angle) {
    const double goldenAngle = M_PI * (3.0 - std::sqrt(5.0));
    std::vector<ObjPoint> points;
    for (std::size_t i = 0; i < count; ++i) {
        const double y = 1.0 - 2.0 * (static_cast<double>(i) + 0.5) / static_cast<double>(count);
        const double radius = std::sqrt(1.0 - y * y);
        const double around = goldenAngle * static_cast<double>(i) + angle;
        points.push_back({std::cos(around) * radius, y, std::sin(around) * radius});
    }
    return points;
}

// The sphere against its OBJ export, whose points are turned a little, as a writer's
// rounding would move them.
void compareSphere(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::vector<SceneMesh> meshes{{"Sphere", {}, spherePoints(count, 0.0)}};
    std::vector<ObjGroups::Use> uses;
    for (std::uint32_t p = 0; p < count; ++p) {
        uses.push_back({0, p});
    }
    const ObjGroups groups(spherePoints(count, 1e-6), {"Sphere"}, {{0, 1}}, uses);
    for (auto _ : state) {
        benchmark::DoNotOptimize(compareMeshes(meshes, groups));
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(compareSphere)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(80000)
    ->Arg(320000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

}  // namespace
