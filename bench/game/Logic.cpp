// The game logic of one frame without drawing, in level 1 during play: the idle call
// (rules, fall and exit queries, timing), the frame's physics step as the depth pass
// runs it (simulate twice the time step, fetch the results) and one board tilt from
// the pointer. The frame time is held at 1/60 s, as in a game running at 60 fps.
#include <vector>

#include "GameSession.h"
#include "Sections.h"
#include "Statistics.h"
#include "game/Callbacks.h"
#include "game/Globals.h"
#include "physics/PhysicsWorld.h"
#include "platform/physics_sdk/NxPhysics.h"

namespace {

constexpr double sixtiethOfASecond = 1.0 / 60.0;
constexpr double steeringTurnsPerFrame = 1.0 / 240;

void holdFrameTime() {
    frameTime = sixtiethOfASecond;
    theLevel.setTimeStep(sixtiethOfASecond);
}

void logicOfOneFrame(int frame) {
    idle();
    physicsScene->simulate(2.0f * theLevel.timeStep);
    physicsScene->flushStream();
    physicsScene->fetchResults(NX_RIGID_BODY_FINISHED, true);
    steer(frame * steeringTurnsPerFrame);
}

}  // namespace

void measureLogic(std::FILE* out, double seconds) {
    clickPlay();
    for (int i = 0; i < 10; ++i)
        loopOnce();

    std::vector<double> frameSeconds;
    const int livesBefore = livesLost;
    const double end = secondsNow() + seconds;
    for (int frame = 0; secondsNow() < end; ++frame) {
        holdFrameTime();
        const double start = secondsNow();
        logicOfOneFrame(frame);
        frameSeconds.push_back(secondsNow() - start);
    }
    double total = 0;
    for (double s : frameSeconds)
        total += s;
    std::fprintf(out, "Game logic per frame without drawing (level 1, frame time 1/60 s)\n");
    std::fprintf(out, "%8s %10s %10s %10s %6s\n", "frames", "median ms", "mean ms", "95th ms",
                 "falls");
    std::fprintf(out, "%8zu %10.4f %10.4f %10.4f %6d\n", frameSeconds.size(),
                 1000 * median(frameSeconds), 1000 * total / frameSeconds.size(),
                 1000 * percentile(frameSeconds, 0.95), livesLost - livesBefore);
}
