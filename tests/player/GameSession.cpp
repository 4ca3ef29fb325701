/*
 * Runs the game frame by frame by calling its callbacks directly, and finds pick-ups by comparing
 * the game's globals before and after idle(). The waits and the click all go through frame(), so
 * their frames and pick-ups are counted too, until resetCounts() clears the totals.
 */
#include "tests/player/GameSession.h"

#include <GL/glew.h>  // before any other GL header

#include <GL/freeglut.h>

#include <chrono>

#include "engine/ParticleSystem.h"
#include "game/Callbacks.h"
#include "game/Globals.h"
#include "game/Sound.h"

namespace {

// Motions a frame at most: a mouse on a slow machine delivers a few per frame.
constexpr int kMotionsPerFrame = 2;

int liveParticles() {
    return particleSystem ? particleSystem->liveCount : 0;
}

}  // namespace

int centreX() {
    return windowWidth / 2;
}
int centreY() {
    return windowHeight / 2;
}

void GameSession::frame(const Steering& steering) {
    for (int i = 0; steering && i < kMotionsPerFrame; ++i) {
        const std::optional<PointerPosition> motion = steering();
        if (!motion)
            break;
        passiveMotion(motion->x, motion->y);
        ++motions_;
    }
    idleCountingPickups();
    glutMainLoopEvent();
    ++frames_;
}

void GameSession::idleCountingPickups() {
    // Read before idle(), because a level load may also lower the artefact count, and that must
    // not pass for a pick-up.
    const bool loading = levelLoadPending;
    const int artefactsBefore = theLevel.artefactCount;
    const int particlesBefore = liveParticles();
    const FMOD::Channel* channelBefore = soundChannel;
    idle();
    if (loading || theLevel.artefactCount >= artefactsBefore)
        return;
    // Counts once per idle call, however far the artefact count fell in it.
    ++pickups_.pickups;
    if (liveParticles() > particlesBefore)
        ++pickups_.bursts;
    if (soundChannel != nullptr && soundChannel != channelBefore)
        ++pickups_.sounds;
}

void GameSession::waitForTicks(int ticks) {
    while (ticks > 0) {
        const int countBefore = frameCounter;
        frame();
        // The counter falls back when the game takes a new timing tick: going from 59 to 0 is a
        // tick, going from 58 to 59 is not.
        if (frameCounter < countBefore)
            --ticks;
    }
}

bool GameSession::waitUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        // Checked only after done() has failed, so a condition met by the last frame still counts.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        frame();
    }
    return true;
}

void GameSession::click(int x, int y) {
    mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, x, y);
    frame();
    mouse(GLUT_LEFT_BUTTON, GLUT_UP, x, y);
    frame();
}

void GameSession::resetCounts() {
    pickups_ = {};
    frames_ = 0;
    motions_ = 0;
}
