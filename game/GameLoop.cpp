/*
 * Runs the game from GLUT's idle callback: rules, level loading, state changes and timing. Most
 * input actions only set gameState, currentLevel and levelLoadPending, and the next idle() calls
 * carry them out; returnToStart() instead loads on the spot. Since playStep() runs only in
 * Playing, idle() must switch to that state before a requested load happens, which gives the
 * "loading" frame its turn.
 */
#include "game/GameLoop.h"

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <new>
#include <string>

#include "engine/ParticleSystem.h"
#include "game/Callbacks.h"
#include "game/Globals.h"
#include "game/PickupBurst.h"
#include "game/Sound.h"
#include "level/ActorFlags.h"
#include "platform/windows/Clock.h"
#include "platform/windows/Cursor.h"

namespace {

constexpr int particleCapacity = 400;
constexpr int lastLevel = 2;
constexpr int livesPerGame = 3;

void colourHudFonts(float red, float green, float blue) {
    fpsFont.setColour(red, green, blue);
    notificationFont.setColour(red, green, blue);
    timeFont.setColour(red, green, blue);
}

void playStep() {
    if (levelLoadPending) loadLevel();
    if (theLevel.update()) {
        spawnPickupParticles();
        playPickupSound();
    }
    if (theLevel.hasFallen()) {
        livesLost += 1;
        // The first two falls only reset the sphere; the third gives GameOver and sets level 1 for
        // the new game.
        if (livesLost >= livesPerGame) {
            currentLevel = 1;
            gameState = GameOver;
        } else {
            theLevel.resetSphere();
        }
        glutPostRedisplay();
    }
    if (theLevel.reachedExit()) {
        gameState = LevelComplete;
        // idle() posts no redraw in LevelComplete, so this one shows the change.
        glutPostRedisplay();
    }
}

// Times are differences of two clock readings, so they stay true at any up-time and
// across the clock's wrap.
void measureFrameTime(DWORD now) {
    elapsedSinceTick = secondsBetween(lastTickTime, now);
    // A first estimate before any tick; it stays 0, and is tried again, while the clock shows no
    // elapsed time. idle() counts its call first, so the divisor is at least 1.
    if (frameTime == 0.0) frameTime = elapsedSinceTick / frameCounter;
    if (elapsedSinceTick <= 1.0) return;

    // 60 calls in 1.2 s give 50 frames per second and a time step of 0.02 s.
    const float calls = static_cast<float>(frameCounter);
    framesPerSecond = calls / elapsedSinceTick;
    frameTime = elapsedSinceTick / calls;
    theLevel.setTimeStep(frameTime);
    lastTickTime = now;
    frameCounter = 0;
    elapsedSinceTick = 0;
    if (gameState == Playing) advanceClock();
}

}  // namespace

void startFrameTiming() {
    lastTickTime = timeGetTime();
    frameCounter = 0;
}

void idle() {
    const DWORD now = timeGetTime();
    frameCounter += 1;

    if (gameState == Playing) {
        playStep();
    } else {
        theLevel.freezeSphere();
    }

    if (levelLoadPending) {
        theLevel.levelNo = currentLevel;
        gameState = Playing;
        glutPostRedisplay();
    } else if (gameState != LevelComplete) {
        glutPostRedisplay();
    }
    measureFrameTime(now);
}

void loadLevel() {
    initGraphics();
    theLevel.levelName = "level" + std::to_string(currentLevel);
    theLevel.levelNo = currentLevel;
    theLevel.removeAllActors();
    theLevel.load();
    clockSeconds = clockMinutes = clockHours = 0;

    delete particleSystem;
    // A failed allocation leaves null, which the drawing code checks before use.
    particleSystem = new (std::nothrow) ParticleSystem(particleCapacity);

    levelLoadPending = false;
    // Lives are counted per level, not over the whole game.
    livesLost = 0;
    clearTouched(theLevel, "Absturz");
    if (currentLevel == 2) {
        colourHudFonts(1, 1, 1);
    } else {
        colourHudFonts(0, 0, 1);
    }
}

void advanceClock() {
    clockSeconds += 1;
    if (clockSeconds > 59) {
        clockMinutes += 1;
        clockSeconds = 0;
    }
    // Tested after the seconds so that a carry runs through: 0:59:59 becomes 1:00:00.
    if (clockMinutes > 59) {
        clockHours += 1;
        clockMinutes = 0;
    }
}

void requestStart() {
    ShowCursor(FALSE);
    levelLoadPending = true;
    theLevel.levelNo = 1;
    currentLevel = 1;
    colourHudFonts(0, 0, 1);
    pauseFont.setColour(1, 0, 0);
    stopSoundChannel();
}

void returnToStart() {
    levelLoadPending = true;
    currentLevel = 1;
    // loadLevel() clears the flag, so idle() finds no pending load and leaves the start screen up.
    loadLevel();
    gameState = StartScreen;
    ShowCursor(TRUE);
    startMusicOnFreeChannel();
}

void escapeToStart() {
    gameState = StartScreen;
    restartMusicOnSoundChannel();
    renderSettings.helpScreen = 0;
    ShowCursor(TRUE);
}

void toggleGameState() { gameState = flipped(gameState); }

void skipToNextLevel() {
    currentLevel += 1;
    // Leaving Playing sends the next idle() through the "loading" step; in Playing, playStep()
    // would load at once.
    gameState = LevelComplete;
    levelLoadPending = true;
}

void leftButtonReleased() {
    switch (gameState) {
        case Playing:
        case Paused:
            toggleGameState();
            break;
        case LevelComplete:
            if (currentLevel < lastLevel) {
                currentLevel += 1;
                levelLoadPending = true;
            } else if (currentLevel == lastLevel) {
                returnToStart();
            }
            break;
        case GameOver:
            returnToStart();
            break;
        default:
            break;
    }
}
