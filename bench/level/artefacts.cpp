// Levels with many artefacts, in the real physics world: one frame's game logic for
// 1 000, 10 000 and 100 000 artefacts, and the creation and release of that many actors
// as a level load does them (the release of all actors comes first in every load).
//
// The frame's rules scan every artefact's touched flag by its actor's name, so their
// cost should grow linearly with the artefacts; the fit below each family says how it
// grows. The artefacts stand off the board, so none is touched and every frame scans
// them all.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "QuietConsole.h"
#include "level/Level.h"
#include "physics/PhysicsWorld.h"
#include "platform/physics_sdk/NxPhysics.h"

namespace {

constexpr float frameTime = 1.0f / 60.0f;

Level& benchLevel() {
    static Level level;
    return level;
}

void createArtefacts(Level& level, int count) {
    level.artefacts.clear();
    for (int i = 0; i < count; ++i) {
        const float position[3] = {40.0f + 3.0f * (i % 1000), 0.5f, 40.0f + 3.0f * (i / 1000)};
        level.artefacts.push_back(KFbxVector4(position[0], position[1], position[2], i));
        level.createNotifyBox(position, 1, 5, 1, 0, "Artefakt" + std::to_string(i), 2);
    }
    level.artefactCount = count;
}

// A board, the ball resting on it, `count` artefacts, the gate and the exit: the
// actors of a level load in their order.
void buildLevel(Level& level, int count) {
    const QuietConsole quiet;
    level.removeAllActors();
    const float board[3] = {0, 0, 0};
    level.createBox(board, 20, 0.5f, 20, "GroundPlane1", 0);
    level.floorPositions = std::make_shared<FloorPositions>(FloorPositions{{0, 0, 0}});
    const float ballStart[3] = {0, 1, 0};
    level.createSphere(ballStart, 2.3f, nullptr, "Sphere");
    createArtefacts(level, count);
    const float endPoint[3] = {15, 0.5f, 15};
    level.createNotifyBox(endPoint, 1, 5, 1, 0, "Blocker", 2);
    level.createNotifyBox(endPoint, 1, 5, 1, 0, "Ausgang", 2);
    level.setTimeStep(frameTime);
}

void releaseLevel(Level& level) {
    const QuietConsole quiet;
    level.removeAllActors();
    physicsScene->fetchResults(NX_RIGID_BODY_FINISHED, true);
}

// What the idle call asks while the game is played: the rules, then the fall and the
// exit.
void rulesAndQueries(Level& level) {
    benchmark::DoNotOptimize(level.update());
    benchmark::DoNotOptimize(level.hasFallen());
    benchmark::DoNotOptimize(level.reachedExit());
}

// The growth fit, and the time per artefact beside each row.
void countArtefacts(benchmark::State& state) {
    state.SetComplexityN(state.range(0));
    state.counters["per_artefact"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FrameRules(benchmark::State& state) {
    Level& level = benchLevel();
    buildLevel(level, static_cast<int>(state.range(0)));
    for (auto _ : state)
        rulesAndQueries(level);
    countArtefacts(state);
    releaseLevel(level);
}

// The whole logic of a frame: the rules and queries, one board tilt from the pointer
// and the frame's physics step as the depth pass starts and fetches it.
void frameLogic(Level& level, double tilt) {
    rulesAndQueries(level);
    level.tiltBoard(tilt, 0);
    physicsScene->simulate(2.0f * frameTime);
    physicsScene->flushStream();
    physicsScene->fetchResults(NX_RIGID_BODY_FINISHED, true);
}

// The first frames after a load also pair up the new actors in the broadphase; the
// measured frames are those of play.
void BM_FrameLogic(benchmark::State& state) {
    Level& level = benchLevel();
    buildLevel(level, static_cast<int>(state.range(0)));
    double tilt = 0.05;
    for (int frame = 0; frame < 10; ++frame, tilt = -tilt)
        frameLogic(level, tilt);
    for (auto _ : state) {
        frameLogic(level, tilt);
        tilt = -tilt;
    }
    countArtefacts(state);
    releaseLevel(level);
}

// Times `measured` alone, each time after an untimed `prepare`.
void timeAfterPreparing(benchmark::State& state, const std::function<void()>& prepare,
                        const std::function<void()>& measured) {
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        const QuietConsole quiet;
        measured();
    }
    releaseLevel(benchLevel());
}

void BM_CreateArtefacts(benchmark::State& state) {
    Level& level = benchLevel();
    timeAfterPreparing(
        state, [&] { releaseLevel(level); },
        [&] { createArtefacts(level, static_cast<int>(state.range(0))); });
    countArtefacts(state);
}

void BM_ReleaseAllActors(benchmark::State& state) {
    Level& level = benchLevel();
    timeAfterPreparing(
        state, [&] { buildLevel(level, static_cast<int>(state.range(0))); },
        [&] { level.removeAllActors(); });
    countArtefacts(state);
}

// The 49 500 floors of a 3 MB description of floors alone.
void createFloors(Level& level, int count) {
    const QuietConsole quiet;
    for (int i = 1; i <= count; ++i) {
        const float centre[3] = {static_cast<float>(i % 997), 0, static_cast<float>(i % 991)};
        level.createBox(centre, 1, 0.5f, 1, "GroundPlane" + std::to_string(i), 0);
    }
}

void BM_ReleaseManyFloors(benchmark::State& state) {
    Level& level = benchLevel();
    timeAfterPreparing(
        state,
        [&] {
            releaseLevel(level);
            createFloors(level, static_cast<int>(state.range(0)));
        },
        [&] { level.removeAllActors(); });
}

void artefactCounts(benchmark::internal::Benchmark* family) {
    family->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN);
}

BENCHMARK(BM_FrameRules)->Apply(artefactCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameLogic)->Apply(artefactCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateArtefacts)->Apply(artefactCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReleaseAllActors)->Apply(artefactCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReleaseManyFloors)->Arg(49500)->Unit(benchmark::kMillisecond);

}  // namespace
