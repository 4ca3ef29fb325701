// The game loop: the load handshake, lives, the timing tick, and the pointer's tilt.
#include <gtest/gtest.h>

#include <cmath>

#include "GameDriver.h"
#include "game/GameLoop.h"
#include "platform/windows/Clock.h"

namespace {

using namespace game_test;

// A missing actor is reported as a failure inside markTouched, which returns early; the calling
// test then runs on with the flag unset.
void touchFallTrigger() { markTouched("Absturz"); }

TEST(GameLoop, PlayClickShowsOneLoadingFrameThenLoadsLevelOne) {
    resetToStartScreen();
    theLevel.playX = 100;
    theLevel.playY = 200;
    // The point lies 20 pixels right of and below the button's corner set above. The release only
    // raises the pending flag; the state changes in the next idle call.
    release(GLUT_LEFT_BUTTON, 120, 220);
    EXPECT_TRUE(levelLoadPending);
    EXPECT_EQ(gameState, StartScreen);

    idle();
    EXPECT_EQ(gameState, Playing);
    EXPECT_TRUE(levelLoadPending) << "the load waits for the loading frame";
    display();

    idle();
    EXPECT_FALSE(levelLoadPending);
    EXPECT_EQ(theLevel.levelName, "level1");
    EXPECT_NE(theLevel.findActor("Sphere"), nullptr);
    EXPECT_NE(theLevel.findActor("GroundPlane1"), nullptr);
    // The load resets the clock; a load of over a second (a loaded machine) lets the
    // same call's timing tick, which counts a second of play.
    const bool tickedAfterTheLoad = frameCounter == 0;
    // A tick sets frameCounter back to 0, so a zero here means the tick came in the same idle call
    // as the load.
    EXPECT_EQ(clockSeconds, tickedAfterTheLoad ? 1 : 0);
    EXPECT_EQ(livesLost, 0);
}

TEST(GameLoop, FallsCostLivesAndTheThirdEndsTheGame) {
    startLevel(1);
    for (int fall = 1; fall <= 2; ++fall) {
        touchFallTrigger();
        idle();
        EXPECT_EQ(livesLost, fall);
        EXPECT_EQ(gameState, Playing);
        EXPECT_FALSE(theLevel.hasFallen()) << "the respawn clears the trigger";
        EXPECT_NE(theLevel.findActor("Sphere"), nullptr);
    }
    // Set by hand, without loading level 2, so that the check for level 1 below shows the game
    // over resets it rather than leaving it as it was.
    currentLevel = 2;
    touchFallTrigger();
    idle();
    EXPECT_EQ(livesLost, 3);
    EXPECT_EQ(gameState, GameOver);
    EXPECT_EQ(currentLevel, 1);

    startLevel(1);
    EXPECT_EQ(livesLost, 0) << "a new game starts with three lives";
    idle();
    EXPECT_EQ(livesLost, 0) << "the fall that ended the last game is not counted";
}

// Idle calls 16 ms apart on a clock the test holds: returns the reading after them.
DWORD idleEvery16ms(DWORD now, int calls) {
    // The clock moves before each call, so the first call already sees 16 ms gone. The unsigned
    // sum wraps past the largest DWORD to 0, as the machine's count does.
    for (int call = 0; call < calls; ++call) {
        now += 16;
        holdClockAt(now);
        idle();
    }
    return now;
}

TEST(GameLoop, TheFirstTickComesASecondAfterTheStartAtAnyUpTime) {
    for (const DWORD upTime : upTimes) {
        resetToStartScreen();
        // Clears the helper's made-up 0.01 s and 100 fps, so the values checked below can come
        // only from the timing code.
        frameTime = 0;
        framesPerSecond = 0;
        holdClockAt(upTime);
        startFrameTiming();
        // 62 calls reach 992 ms, just short of a second; the 63rd reaches 1008 ms and ticks,
        // giving 63 / 1.008 = 62.5 frames per second.
        const DWORD now = idleEvery16ms(upTime, 62);
        EXPECT_EQ(framesPerSecond, 0) << "no tick within the first second, up-time " << upTime;
        EXPECT_NEAR(frameTime, 0.016, 1e-9) << "the first call's time, up-time " << upTime;
        idleEvery16ms(now, 1);
        EXPECT_EQ(frameCounter, 0) << "a tick after 1.008 s, up-time " << upTime;
        EXPECT_NEAR(framesPerSecond, 62.5, 1e-9) << upTime;
        EXPECT_NEAR(frameTime, 0.016, 1e-9) << upTime;
        EXPECT_EQ(clockSeconds, 0) << "the clock runs only while playing";
    }
    releaseClock();
}

TEST(GameLoop, TheGameClockCountsTrueSecondsAtAnyUpTime) {
    for (const DWORD upTime : upTimes) {
        holdClockAt(upTime);
        startFrameTiming();
        startLevel(1);
        // 3750 calls with a tick at every 63rd give 59 whole ticks, hence 59 seconds on the clock.
        // From the last up-time the count wraps to 0 at call 1875, halfway through.
        idleEvery16ms(upTime, 60000 / 16);
        ASSERT_EQ(gameState, Playing);
        // A tick comes at the first call past a second: every 1008 ms here.
        EXPECT_EQ(clockHours * 3600 + clockMinutes * 60 + clockSeconds, 59)
            << "a minute of play, up-time " << upTime;
        EXPECT_NEAR(frameTime, 0.016, 1e-9) << upTime;
        EXPECT_NEAR(framesPerSecond, 62.5, 1e-9) << upTime;
        EXPECT_NEAR(theLevel.timeStep, 0.016, 1e-6) << upTime;
    }
    releaseClock();
}

TEST(GameLoop, PointerTiltsTheBoardByTheCameraHeadingsSector) {
    // The 0.01 is the frame time startLevel sets. The offsets of 7 and 3 pixels below both give
    // this same step, so only the side of the centre matters, not the distance.
    const double d = 0.01 * 81.52;
    struct Case {
        float yaw;
        double dX, dZ;  // for a pointer right of and below the centre
    };
    // Right and below: sx = -d, sy = +d.
    const Case cases[] = {
        {0, d, -d},    {45, d, -d},  {46, -d, -d}, {135, -d, -d},
        {136, -d, d},  {225, -d, d}, {226, d, d},  {315, d, d},
        {316, d, -d},  {-30, d, -d},
    };
    for (const auto& c : cases) {
        startLevel(1);
        camera.angleY = c.yaw;
        const int cx = windowWidth / 2;
        const int cy = windowHeight / 2;
        passiveMotion(cx + 7, cy + 3);
        EXPECT_NEAR(theLevel.tiltX, c.dX, 1e-9) << "yaw " << c.yaw;
        EXPECT_NEAR(theLevel.tiltZ, c.dZ, 1e-9) << "yaw " << c.yaw;
    }
    camera.angleY = 0;
}

// Each condition is broken alone and mended before the next. The last motion, from the same
// corner, does tilt the board, so the zeros before it come from the guards.
TEST(GameLoop, MotionIsIgnoredUntilTheFirstFrameAndTick) {
    startLevel(1);
    firstFrameDrawn = false;
    passiveMotion(0, 0);
    EXPECT_EQ(theLevel.tiltX, 0);
    firstFrameDrawn = true;
    framesPerSecond = 0;
    passiveMotion(0, 0);
    EXPECT_EQ(theLevel.tiltX, 0);
    framesPerSecond = 100;
    gameState = LevelComplete;
    passiveMotion(0, 0);
    EXPECT_EQ(theLevel.tiltX, 0);
    gameState = GameOver;
    passiveMotion(0, 0);
    EXPECT_NE(theLevel.tiltX, 0) << "the board still tilts after a game over";
}

TEST(GameLoop, PausedPointerOrbitsTheCamera) {
    startLevel(1);
    gameState = Paused;
    camera.angleY = 0;
    passiveMotion(windowWidth / 2 + 5, windowHeight / 2);
    // Five pixels right of the centre turn the yaw by 5 * 0.01 * 81.52 = 4.076 degrees, and a yaw
    // below 0 wraps up by 360.
    EXPECT_NEAR(camera.angleY, 360 - 4.076, 1e-3);
    passiveMotion(windowWidth / 2 - 5, windowHeight / 2);
    // The offset counts from the window's centre, not from the last pointer position, which would
    // turn it twice as far. A yaw of 360 is not folded to 0.
    EXPECT_NEAR(camera.angleY, 360, 1e-3);
    EXPECT_EQ(theLevel.tiltX, 0);
    // The camera is shared between tests and resetToStartScreen leaves it alone, so it is put back
    // here.
    camera.angleY = 0;
    camera.setEye(0, 15, 10);
}

}  // namespace
