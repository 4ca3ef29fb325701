#include "GameSession.h"

#include <GL/glew.h>

#include <GL/freeglut.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "game/Callbacks.h"
#include "game/Globals.h"
#include "game/Startup.h"
#include "platform/physics_sdk/NxPhysics.h"

namespace {

std::function<void()> frameObserver;

void observedDisplay() {
    display();
    if (frameObserver)
        frameObserver();
}

double runLoadHandshake() {
    double loadSeconds = 0;
    while (levelLoadPending) {
        glutMainLoopEvent();
        const bool loads = gameState == Playing;
        const double start = secondsNow();
        idle();
        if (loads)
            loadSeconds = secondsNow() - start;
    }
    return loadSeconds;
}

}  // namespace

void setUpGameForBench(char* program) {
    if (chdir(OSTAVEL_RUN_DIR) != 0)
        throw std::runtime_error("no run directory " OSTAVEL_RUN_DIR);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    char* argv[] = {program, nullptr};
    setUpGame(1, argv);
    glutDisplayFunc(observedDisplay);
}

void loopOnce() {
    glutMainLoopEvent();
    idle();
}

void setFrameObserver(std::function<void()> observer) {
    frameObserver = std::move(observer);
}

double clickPlay() {
    mouse(GLUT_LEFT_BUTTON, GLUT_UP, static_cast<int>(theLevel.playX) + 50,
          static_cast<int>(theLevel.playY) + 30);
    return runLoadHandshake();
}

double skipToLevel(int number) {
    currentLevel = number - 1;
    keyboard('s', 0, 0);
    return runLoadHandshake();
}

// A player rolling the ball round a circle about the board's middle: each tilt is
// steered towards a target that leans against the ball's offset from its point on the
// circle and against its speed. A tilt along x raises the board's +z side, a tilt
// along z its +x side (camera at its start heading).
void steer(double phase) {
    constexpr double circleRadius = 3.0;
    constexpr double lean = 2.0;
    constexpr double damping = 0.8;
    constexpr int reach = 20;
    NxActor* ball = theLevel.findActor("Sphere");
    if (ball == nullptr)
        return;
    const NxVec3 p = ball->getGlobalPosition();
    const NxVec3 v = ball->getLinearVelocity();
    const double angle = 2 * M_PI * phase;
    const double offsetX = p.x - circleRadius * std::cos(angle);
    const double offsetZ = p.z - circleRadius * std::sin(angle);
    const double targetX = -lean * (offsetZ + damping * v.z);
    const double targetZ = lean * (offsetX + damping * v.x);
    // The pointer below the centre raises tiltX; left of the centre raises tiltZ.
    const int dy = theLevel.tiltX < targetX ? reach : -reach;
    const int dx = theLevel.tiltZ < targetZ ? -reach : reach;
    passiveMotion(windowWidth / 2 + dx, windowHeight / 2 + dy);
}

double secondsNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}
