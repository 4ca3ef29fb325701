// The ball on the board as the game builds it, stepped as the game steps it.
#include <cmath>
#include <memory>

#include "tests/physics/WorldFixture.h"

namespace {

constexpr float kBallRadius = 0.23f;
constexpr float kFallTriggerTop = -8.0f + 0.0001f;

class Scenario : public WorldFixture {};

TEST_F(Scenario, ABallDroppedOntoAFloorComesToRestOnItsTop) {
    makeFloor(0, 0, 0, 5, 5);
    makeBall(0, 10, 0);
    frames(4.0f);
    const NxVec3 resting = ball()->getGlobalPosition();
    EXPECT_NEAR(resting.y, 0.5f + kBallRadius, 0.01f);
    EXPECT_NEAR(resting.x, 0.0f, 0.01f);
    EXPECT_NEAR(resting.z, 0.0f, 0.01f);
    EXPECT_TRUE(ball()->isSleeping());
    EXPECT_FALSE(level.hasFallen());
}

TEST_F(Scenario, OnABoardTiltedByTenDegreesTheBallRollsDownhill) {
    level.floorPositions = std::make_shared<FloorPositions>(FloorPositions{{0, 0, 0}});
    makeFloor(0, 0, 0, 10, 10);
    makeBall(0, 0.5f + kBallRadius, 0);
    frames(1.0f);
    const NxVec3 before = ball()->getGlobalPosition();
    level.tiltBoard(20.0, 0.0);  // 20 tilt units are 10 degrees about X: +z goes down
    frames(1.0f);
    const NxVec3 after = ball()->getGlobalPosition();
    EXPECT_GT(after.z - before.z, 0.4f);
    EXPECT_LT(after.y, before.y);
    EXPECT_NEAR(after.x, 0.0f, 0.01f);
    EXPECT_FALSE(level.hasFallen());
}

TEST_F(Scenario, ABallRolledOffTheBoardLandsOnTheFallTrigger) {
    makeFloor(0, 0, 0, 2, 2);
    const float offTheEdge[3] = {1.5f, 0, 0};
    makeBall(0, 0.5f + kBallRadius, 0, offTheEdge);
    frames(0.5f);
    EXPECT_FALSE(level.hasFallen());
    frames(3.5f);
    EXPECT_TRUE(level.hasFallen());
    EXPECT_NEAR(ball()->getGlobalPosition().y, kFallTriggerTop + kBallRadius, 0.01f);
}

// The fall trigger is 0.0002 units thick; a ball falling from any height onto it must
// stay on it however its last sub-step before contact falls.
class DropHeight : public Scenario, public ::testing::WithParamInterface<float> {};

TEST_P(DropHeight, TheBallNeverPassesThroughTheFallTrigger) {
    const float height = GetParam();
    makeBall(0.37f * height, kFallTriggerTop + kBallRadius + height, 0);
    frames(std::sqrt(2 * height / 9.0f) + 1.0f);
    EXPECT_TRUE(level.hasFallen());
    EXPECT_NEAR(ball()->getGlobalPosition().y, kFallTriggerTop + kBallRadius, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Sweep, DropHeight,
                         ::testing::Values(0.05f, 0.3f, 1.0f, 1.7f, 2.9f, 4.0f, 5.3f, 6.6f, 8.0f,
                                           9.1f, 10.4f, 12.0f, 13.3f, 15.8f, 18.0f, 21.7f, 25.0f,
                                           30.3f, 40.0f, 55.5f, 80.0f));

}  // namespace
