// The game's state changes, driven through the keyboard and mouse callbacks.
#include <gtest/gtest.h>

#include "GameDriver.h"

namespace {

using namespace game_test;

// Sets the global game state directly, calls the keyboard, mouse and idle callbacks, and checks
// which state, level and load request come out. Starting or moving on to a level takes two stages:
// input raises levelLoadPending, and a later idle call does the load and clears it. The return to
// level 1 after a game over or the last level loads at once instead. The game's variables outlive
// a test, so SetUp goes back to the start screen before each one.
class StateTransitions : public ::testing::Test {
protected:
    void SetUp() override { resetToStartScreen(); }
};

TEST_F(StateTransitions, SpaceFlipsTheStateNumber) {
    // Only Playing and Paused swap back and forth; from GameOver, repeated presses lead to
    // StartScreen, LevelComplete, Paused and then Playing.
    const std::pair<GameState, GameState> cases[] = {
        {Playing, Paused}, {Paused, Playing}, {LevelComplete, Paused},
        {StartScreen, LevelComplete}, {GameOver, StartScreen}};
    for (const auto& [before, after] : cases) {
        gameState = before;
        keyboard(' ', 0, 0);
        EXPECT_EQ(gameState, after) << "from state " << before;
    }
}

TEST_F(StateTransitions, SRequestsTheNextLevelOutsideTheStartScreen) {
    for (GameState state : {Playing, Paused, LevelComplete, GameOver}) {
        for (unsigned char key : {'S', 's'}) {
            gameState = state;
            currentLevel = 2;
            levelLoadPending = false;
            keyboard(key, 0, 0);
            EXPECT_EQ(currentLevel, 3);
            EXPECT_EQ(gameState, LevelComplete);
            EXPECT_TRUE(levelLoadPending);
        }
    }
    resetToStartScreen();
    keyboard('s', 0, 0);
    EXPECT_EQ(currentLevel, 1);
    EXPECT_EQ(gameState, StartScreen);
    EXPECT_FALSE(levelLoadPending);
}

TEST_F(StateTransitions, EscapeReturnsToTheStartScreenKeepingLevelAndLives) {
    for (GameState state : {Playing, Paused, LevelComplete, GameOver}) {
        gameState = state;
        currentLevel = 2;
        livesLost = 1;
        renderSettings.helpScreen = 1;
        keyboard(27, 0, 0);
        EXPECT_EQ(gameState, StartScreen);
        EXPECT_EQ(renderSettings.helpScreen, 0);
        EXPECT_EQ(currentLevel, 2);
        EXPECT_EQ(livesLost, 1);
    }
}

TEST_F(StateTransitions, EscapeWithAPendingLoadStillLoadsAtTheNextIdle) {
    gameState = Paused;
    levelLoadPending = true;
    keyboard(27, 0, 0);
    EXPECT_EQ(gameState, StartScreen);
    // Escape leaves the request standing: the first idle only sets Playing, and the second does
    // the load and clears the flag.
    idle();
    EXPECT_EQ(gameState, Playing);
    EXPECT_TRUE(levelLoadPending);
    idle();
    EXPECT_FALSE(levelLoadPending);
}

TEST_F(StateTransitions, PlayAreaBoundsAreStrict) {
    theLevel.playX = 100;
    theLevel.playY = 200;
    theLevel.exitX = 100;
    theLevel.exitY = 600;
    struct Case {
        int x, y;
        bool starts;
    };
    // With playX 100 and playY 200, a release starts the game for x strictly between 50 and 250
    // and y strictly between 180 and 280, that is from playX - 50 to playX + 150 and from playY -
    // 20 to playY + 80, limits excluded.
    const Case cases[] = {
        {51, 181, true}, {249, 279, true}, {50, 200, false}, {250, 200, false},
        {100, 180, false}, {100, 280, false}, {100, 500, false},
    };
    for (const auto& c : cases) {
        resetToStartScreen();
        release(GLUT_RIGHT_BUTTON, c.x, c.y);
        EXPECT_EQ(levelLoadPending, c.starts) << c.x << ", " << c.y;
    }
}

TEST_F(StateTransitions, OnTheStartScreenOnlyAReleaseStartsAndTheWheelCounts) {
    theLevel.playX = 100;
    theLevel.playY = 200;
    mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 120, 220);
    EXPECT_FALSE(levelLoadPending);
    mouse(4, GLUT_UP, 120, 220);
    EXPECT_TRUE(levelLoadPending);
    EXPECT_EQ(currentLevel, 1);
    EXPECT_EQ(theLevel.levelNo, 1);
}

TEST_F(StateTransitions, LeftReleaseTogglesPauseAndContinuesAfterACompletedLevel) {
    gameState = Playing;
    release(GLUT_LEFT_BUTTON, 0, 0);
    EXPECT_EQ(gameState, Paused);
    release(GLUT_LEFT_BUTTON, 0, 0);
    EXPECT_EQ(gameState, Playing);
    release(GLUT_RIGHT_BUTTON, 0, 0);
    EXPECT_EQ(gameState, Playing) << "a right release only redraws";

    gameState = LevelComplete;
    currentLevel = 1;
    release(GLUT_LEFT_BUTTON, 0, 0);
    EXPECT_EQ(currentLevel, 2);
    EXPECT_TRUE(levelLoadPending);
    EXPECT_EQ(gameState, LevelComplete);

    levelLoadPending = false;
    // What a left release does after a completed level depends on currentLevel: 1 moves on to 2, 2
    // returns to the start screen as the next test shows, and 3 requests no load.
    currentLevel = 3;
    release(GLUT_LEFT_BUTTON, 0, 0);
    EXPECT_EQ(currentLevel, 3);
    EXPECT_FALSE(levelLoadPending);
}

TEST_F(StateTransitions, AfterAGameOverOrTheLastLevelALeftReleaseLoadsLevelOneForTheStart) {
    for (const auto& [state, level] : {std::pair{GameOver, 1}, std::pair{LevelComplete, 2}}) {
        // Level 2 is loaded first, so the name level1 further down can only come from a load made
        // by the release.
        startLevel(2);
        gameState = state;
        currentLevel = level;
        livesLost = 2;
        release(GLUT_LEFT_BUTTON, 0, 0);
        EXPECT_EQ(gameState, StartScreen);
        EXPECT_EQ(currentLevel, 1);
        EXPECT_FALSE(levelLoadPending) << "level 1 is loaded at once";
        EXPECT_EQ(theLevel.levelName, "level1");
        EXPECT_EQ(livesLost, 0);
    }
}

TEST_F(StateTransitions, WheelZoomsWhilePausedInStepsTestedBeforeTheStep) {
    gameState = Paused;
    camera.zoom = 1.0f;
    click(3, 0, 0);
    // A click sends a press and a release, and each takes 0.136 off the zoom: 1.0 - 2 * 0.136 =
    // 0.728.
    EXPECT_NEAR(camera.zoom, 0.728f, 1e-6f);

    // The lower limit is compared with the zoom before the step: 0.6 still allows one, which ends
    // at 0.464, and from there the next step is refused.
    camera.zoom = 0.6f;
    mouse(3, GLUT_DOWN, 0, 0);
    EXPECT_NEAR(camera.zoom, 0.464f, 1e-6f);
    mouse(3, GLUT_UP, 0, 0);
    EXPECT_NEAR(camera.zoom, 0.464f, 1e-6f);

    gameState = Playing;
    click(4, 0, 0);
    EXPECT_NEAR(camera.zoom, 0.464f, 1e-6f) << "no zoom outside the pause";
    camera.zoom = 1.0f;
}

}  // namespace
