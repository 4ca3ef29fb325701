// Helpers that put the game into a known state and drive it through its callbacks.
#pragma once

#include <GL/glew.h>
#include <gtest/gtest.h>
#include <GL/freeglut.h>

#include "game/Callbacks.h"
#include "game/Globals.h"
#include "physics/ActorRecord.h"
#include "platform/windows/WinTypes.h"

#include <string>

namespace game_test {

// Up-times of the machine for tests on a held clock: just booted, a month, and 30 s
// before the millisecond count wraps, so that a minute of play crosses the wrap.
inline constexpr DWORD upTimes[] = {0, 30u * 24 * 3600 * 1000, 0xFFFFFFFFu - 30000 + 1};

// The start screen as the start-up leaves it, with a measured frame time.
inline void resetToStartScreen() {
    gameState = StartScreen;
    levelLoadPending = false;
    currentLevel = 1;
    livesLost = 0;
    firstFrameDrawn = true;
    frameTime = 0.01;
    framesPerSecond = 100;
    renderSettings = RenderSettings{};
    renderSettings.renderMode = 2;
    renderSettings.blending = 1;
}

// A release of a mouse button at (x, y), as a click's second half.
inline void release(int button, int x, int y) { mouse(button, GLUT_UP, x, y); }
inline void click(int button, int x, int y) {
    mouse(button, GLUT_DOWN, x, y);
    mouse(button, GLUT_UP, x, y);
}

// Plays level `number` from its start, as the Play click and two idle calls do.
inline void startLevel(int number) {
    resetToStartScreen();
    currentLevel = number;
    levelLoadPending = true;
    gameState = Playing;
    idle();
    frameTime = 0.01;
    framesPerSecond = 100;
}

// Sets an actor's touched flag as the contact report does when the ball touches it.
inline void markTouched(const std::string& actorName) {
    NxActor* actor = theLevel.findActor(actorName);
    ASSERT_NE(actor, nullptr) << actorName;
    recordOf(*actor).touched = true;
}

// Plays the Play button's click on the start screen and the two idle calls of the load
// handshake, as a player starting the game meets them.
inline void clickPlayAndLoad() {
    resetToStartScreen();
    release(GLUT_LEFT_BUTTON, static_cast<int>(theLevel.playX) + 50,
            static_cast<int>(theLevel.playY) + 30);
    idle();
    idle();
}

}  // namespace game_test
