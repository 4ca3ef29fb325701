// The controller's tilt: the board's sign conventions, and what it asks of the ball
// at rest, at speed before the goal, and off the path.
#include <gtest/gtest.h>

#include "tests/player/steering/BallController.h"

namespace {

// A straight path along +x from the ball at the origin, `length` units long, with
// plenty of room.
Path straightAlongX(double length) {
    Path path;
    for (double x = 0; x <= length + 1e-9; x += 0.1)
        path.push_back({{x, 0}, 1.5});
    return path;
}

TEST(BallController, TiltsFollowTheBoardsConventions) {
    // Positive tiltX lowers the +z side; positive tiltZ raises the +x side.
    const Tilt towardsPlusZ = tiltFor({0, 0.5});
    EXPECT_GT(towardsPlusZ.x, 0);
    EXPECT_DOUBLE_EQ(towardsPlusZ.z, 0);
    const Tilt towardsPlusX = tiltFor({0.5, 0});
    EXPECT_LT(towardsPlusX.z, 0);
    EXPECT_DOUBLE_EQ(towardsPlusX.x, 0);
    // Ten degrees give (5/7) g sin(10 deg) and no more is asked of the board.
    EXPECT_NEAR(accelerationFor({kTiltLimit, 0}).z, 9.0 * 5 / 7 * 0.17364818, 1e-6);
    EXPECT_DOUBLE_EQ(tiltFor({0, 100}).x, kTiltLimit);
    EXPECT_DOUBLE_EQ(tiltFor({-100, 0}).z, kTiltLimit);
}

TEST(BallController, AccelerationsWithinTheLimitsComeBackFromTheirTilt) {
    for (const Point2 wanted : {Point2{0.3, -0.7}, Point2{-1.0, 0.2}, Point2{0, 0}}) {
        const Point2 got = accelerationFor(tiltFor(wanted));
        EXPECT_NEAR(got.x, wanted.x, 1e-9);
        EXPECT_NEAR(got.z, wanted.z, 1e-9);
    }
}

TEST(BallController, ABallAtRestIsSentAlongThePath) {
    const Point2 a = accelerationFor(steerAlong({{0, 0}, {0, 0}}, straightAlongX(5), 0.05));
    EXPECT_GT(a.x, 0.5);
    EXPECT_NEAR(a.z, 0, 1e-9);
}

TEST(BallController, AFastBallBrakesBeforeTheGoal) {
    const Point2 a = accelerationFor(steerAlong({{0, 0}, {2.0, 0}}, straightAlongX(0.8), 0.05));
    EXPECT_LT(a.x, -0.5);
}

TEST(BallController, ABallBesideThePathIsSteeredBackTowardsIt) {
    Path path = straightAlongX(5);
    path.insert(path.begin(), {{0, 0.4}, 1.5});  // a path begins where the ball is
    const Point2 a = accelerationFor(steerAlong({{0, 0.4}, {0.5, 0}}, path, 0.05));
    EXPECT_LT(a.z, -0.1);
}

TEST(BallController, ABallWithoutAPathIsBroughtToRest) {
    const Point2 a = accelerationFor(steerAlong({{0, 0}, {-0.6, 0.3}}, {}, 0.05));
    EXPECT_GT(a.x, 0);
    EXPECT_LT(a.z, 0);
}

}  // namespace
