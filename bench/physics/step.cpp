// One frame's physics step, simulate and fetch, in a scene the size of a level: the
// fall trigger, six floors, twenty walls, four cylinders, twelve artefacts, the gate,
// the exit and a rolling ball (46 actors), the board slightly tilted.
#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <string>

#include "level/Level.h"
#include "physics/PhysicsWorld.h"
#include "platform/physics_sdk/NxPhysics.h"

namespace {

// The centres lie 10 apart in x and z, twice the 5 passed as size, so boxes with 5 as half extent
// meet edge to edge over x -15 to 15 and z -10 to 10.
void buildFloors(Level& level) {
    auto positions = std::make_shared<FloorPositions>();
    int number = 1;
    for (float x : {-10.0f, 0.0f, 10.0f}) {
        for (float z : {-5.0f, 5.0f}) {
            const float centre[3] = {x, 0, z};
            level.createBox(centre, 5, 0.5f, 5, "GroundPlane" + std::to_string(number++), 0);
            positions->push_back({x, 0, z});
        }
    }
    level.floorPositions = positions;
}

// The number runs on through both loops, so no name repeats: 2 sides of 6 walls give Mauer1 to
// Mauer12, then 2 sides of 4 give Mauer13 to Mauer20.
void buildWalls(Level& level) {
    int number = 1;
    for (float side : {-10.25f, 10.25f}) {
        // Steps of 5 from -12.5 are exact in float, so the last wall at 12.5 is reached.
        for (float x = -12.5f; x <= 12.5f; x += 5) {
            const float centre[3] = {x, 1.5f, side};
            level.createNotifyBox(centre, 2.5f, 1, 0.25f, 0, "Mauer" + std::to_string(number++), 1);
        }
    }
    for (float side : {-15.25f, 15.25f}) {
        for (float z = -7.5f; z <= 7.5f; z += 5) {
            const float centre[3] = {side, 1.5f, z};
            level.createNotifyBox(centre, 0.25f, 1, 2.5f, 0, "Mauer" + std::to_string(number++), 1);
        }
    }
}

void buildObstacles(Level& level) {
    int cylinder = 1;
    for (float x : {-7.0f, 7.0f}) {
        for (float z : {-4.0f, 4.0f}) {
            const float centre[3] = {x, 2.5f, z};
            level.createCapsule(centre, 0.5, 3.0, 0, "Cylinder" + std::to_string(cylinder++), 1);
        }
    }
    // x runs from -12 to about 12.2; even numbers stand at z -7, odd ones at 7.
    for (int i = 0; i < 12; ++i) {
        const float centre[3] = {-12.0f + 2.2f * i, 0.5f, i % 2 ? 7.0f : -7.0f};
        level.createNotifyBox(centre, 1, 5, 1, 0, "Artefakt" + std::to_string(i), 2);
    }
    const float endPoint[3] = {13, 0.5f, 0};
    level.createNotifyBox(endPoint, 1, 5, 1, 0, "Blocker", 2);
    level.createNotifyBox(endPoint, 1, 5, 1, 0, "Ausgang", 2);
}

void BM_SimulateAndFetch(benchmark::State& state) {
    // A stream in the fail state drops its output; clear() below reopens it once the scene is
    // built.
    std::cout.setstate(std::ios::failbit);  // the factories' console lines
    Level level;
    registerContactReport();
    level.removeAllActors();
    buildFloors(level);
    buildWalls(level);
    buildObstacles(level);
    const float start[3] = {0, 0.73f, 0};
    const float rolling[3] = {2.0f, 0, 1.3f};
    level.createSphere(start, 2.3f, rolling, "Sphere");
    std::cout.clear();
    level.setTimeStep(1.0 / 60.0);
    level.tiltBoard(6.0, 4.0);
    NxActor* ball = level.findActor("Sphere");
    for (auto _ : state) {
        physicsScene->simulate(1.0f / 30.0f);
        physicsScene->flushStream();
        // Passing true waits for the step to finish, so the whole step falls within the measured
        // iteration.
        physicsScene->fetchResults(NX_RIGID_BODY_FINISHED, true);
        // Renewing the wake counter keeps the ball from falling asleep, which would make later
        // iterations cheaper. It follows the fetch, when the actor may be written again.
        ball->wakeUp(NX_SLEEP_INTERVAL);
    }
    state.counters["actors"] = physicsScene->getNbActors();
}
BENCHMARK(BM_SimulateAndFetch);

}  // namespace
