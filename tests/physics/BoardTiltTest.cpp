// Tilting the board: the limits of the tilt values, the single-precision rotation,
// the floors set by their stored positions in creation order, the step and the wake.
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "tests/physics/WorldFixture.h"

namespace {

// Checks what one call of tiltBoard does to the tilt values, the floors, the ball and the scene. A
// test stores floor positions in the level, makes actors by name, tilts, and then reads poses
// while the step started by that call is still pending. Each floor is set afresh from its stored
// position and the whole tilt, while the ball is turned from where it stands by the accepted
// increment alone. The board turns by half the tilt value, so a tilt of 20 is a turn of 10
// degrees. Asking stepPending also takes the results of the step, so it comes after the poses have
// been read.
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

class BoardTilt : public WorldFixture {
  protected:
    void storeFloors(FloorPositions positions) {
        // The positions are put straight into the level, replacing any it held, so the tests need
        // no level file.
        level.floorPositions = std::make_shared<FloorPositions>(std::move(positions));
    }
    void makeBox(const std::string& name, float x, float y, float z) {
        const float centre[3] = {x, y, z};
        // The sizes are half extents, so each box measures 2 by 1 by 2. Group 0 makes it a plain
        // static actor.
        quietly([&] { level.createBox(centre, 1, 0.5f, 1, name, 0); });
    }
    NxVec3 positionOf(const std::string& name) {
        // The actor must exist, because the result of the lookup is used without a null check.
        return level.findActor(name)->getGlobalPosition();
    }
    // The second argument makes the call wait for the running step. A true answer means that
    // tiltBoard had started one, and the step is finished afterwards.
    bool stepPending() { return physicsScene->fetchResults(NX_RIGID_BODY_FINISHED, true); }
};

// Compares without tolerance, so a rotation worked out in double precision and rounded at another
// point can fail here. A zero of either sign passes, since -0.0f equals 0.0f.
void expectRows(const NxMat33& m, const NxVec3 (&rows)[3]) {
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(m(row, 0), rows[row].x) << "row " << row;
        EXPECT_EQ(m(row, 1), rows[row].y) << "row " << row;
        EXPECT_EQ(m(row, 2), rows[row].z) << "row " << row;
    }
}

TEST_F(BoardTilt, TwentyAboutXTurnsTheBoardByTenDegreesInSinglePrecision) {
    // One stored position for the one floor. Lying 10 along z, it shows the turn about x in both y
    // and z.
    storeFloors({{0, 0, 10}});
    makeBox("GroundPlane1", 0, 0, 10);
    makeBall(0, 1, 0);
    level.tiltBoard(20.0, 0.0);
    EXPECT_EQ(level.tiltX, 20.0);
    const NxMat34 floor = level.findActor("GroundPlane1")->getGlobalPose();
    EXPECT_EQ(floor.t.x, 0.0f);
    // With sin 10° = 0.17364818 and cos 10° = 0.9848077, the stored (0, 0, 10) becomes y = -10 sin
    // and z = 10 cos: a positive tilt about x lowers the side at +z.
    EXPECT_EQ(floor.t.y, -1.7364818f);
    EXPECT_EQ(floor.t.z, 9.8480778f);
    expectRows(floor.M, {NxVec3(1, 0, 0), NxVec3(0, 0.9848077f, -0.17364818f),
                         NxVec3(0, 0.17364818f, 0.9848077f)});
    const NxVec3 turned = ball()->getGlobalPosition();  // the step is still pending
    EXPECT_EQ(turned.x, 0.0f);
    // The ball gets the same turn about the origin: (0, 1, 0) becomes (0, cos 10°, sin 10°).
    EXPECT_EQ(turned.y, 0.9848077f);
    EXPECT_EQ(turned.z, 0.17364818f);
}

TEST_F(BoardTilt, TwentyAboutZTurnsXTowardsY) {
    storeFloors({{10, 0, 0}});
    makeBox("GroundPlane1", 10, 0, 0);
    level.tiltBoard(0.0, 20.0);
    const NxMat34 floor = level.findActor("GroundPlane1")->getGlobalPose();
    // Here (10, 0, 0) becomes (10 cos 10°, 10 sin 10°, 0), so a positive tilt about z raises the
    // side at +x.
    EXPECT_EQ(floor.t.x, 9.8480778f);
    EXPECT_EQ(floor.t.y, 1.7364818f);
    EXPECT_EQ(floor.t.z, 0.0f);
    expectRows(floor.M, {NxVec3(0.9848077f, -0.17364818f, 0), NxVec3(0.17364818f, 0.9848077f, 0),
                         NxVec3(0, 0, 1)});
}

struct LimitCase {
    const char* name;
    double startX;
    double dX;
    // The tilt after the call. It equals startX when the increment is dropped, and the test relies
    // on this to tell the two outcomes apart.
    double expectedX;
};

class TiltLimit : public BoardTilt, public ::testing::WithParamInterface<LimitCase> {};

// A dropped increment leaves the tilt value and the ball's place about that axis,
// while the floors are still set and the scene still steps.
TEST_P(TiltLimit, AnIncrementBeyondTwentyIsDroppedWhole) {
    storeFloors({{0, 0, 10}});
    makeBox("GroundPlane1", 0, 0, 10);
    makeBall(0, 1, 0);
    // Set directly, without a tilt, so the floor and the ball still stand where they were made.
    level.tiltX = GetParam().startX;
    level.tiltBoard(GetParam().dX, 0.0);
    EXPECT_EQ(level.tiltX, GetParam().expectedX);
    // This holds only while no case has an accepted increment of 0, which would look like a
    // dropped one.
    const bool accepted = GetParam().expectedX != GetParam().startX;
    const NxVec3 ballAt = ball()->getGlobalPosition();
    // Even the smallest accepted increment, 0.1, turns the ball by 0.05 degrees, which moves z to
    // about 0.0009 and y just below 1, so exact comparison with the start tells turned from
    // unturned.
    EXPECT_EQ(ballAt.y == 1.0f && ballAt.z == 0.0f, !accepted) << "the ball turns with the board";
    // A dropped increment still leaves the old tilt to apply: at 5.0 the floor goes to y = -10 sin
    // 2.5°, about -0.44, although it was made at 0.
    EXPECT_NE(positionOf("GroundPlane1").y, 0.0f) << "the floor is set to the whole tilt";
    EXPECT_TRUE(stepPending());
}

// The limit applies to the sum: 19.5 + 0.5 = 20.0 is kept, 19.5 + 0.6 = 20.1 is dropped and not
// cut to 20. NaN needs a case of its own because it compares false with everything, so a check for
// "outside the limits" would let it through.
INSTANTIATE_TEST_SUITE_P(Limits, TiltLimit,
                         ::testing::Values(LimitCase{"UpToTheLimitInclusive", 19.5, 0.5, 20.0},
                                           LimitCase{"BeyondTheLimit", 19.5, 0.6, 19.5},
                                           LimitCase{"BackFromTheLowerLimit", -20.0, 0.1, -19.9},
                                           LimitCase{"BelowTheLowerLimit", -19.5, -0.6, -19.5},
                                           LimitCase{"NaN", 5.0, nan, 5.0},
                                           LimitCase{"Infinite", 5.0, inf, 5.0},
                                           LimitCase{"MinusInfinite", 5.0, -inf, 5.0}),
                         [](const ::testing::TestParamInfo<LimitCase>& info) {
                             return info.param.name;
                         });

TEST_F(BoardTilt, EachAxisIsJudgedOnItsOwn) {
    level.tiltX = 19.5;
    // About x the sum would be 20.1 and is dropped, while 0 + 3 about z is kept in the same call.
    level.tiltBoard(0.6, 3.0);
    EXPECT_EQ(level.tiltX, 19.5);
    EXPECT_EQ(level.tiltZ, 3.0);
}

TEST_F(BoardTilt, NoTiltPutsTheFloorsBackAndWakesTheBall) {
    storeFloors({{0, 0, 10}});
    makeBox("GroundPlane1", 0, 0, 10);
    // The name does not start with "GroundPlane", so tilting leaves this floor in place under the
    // ball.
    makeFloor(0, -20, 0, 5, 5, "Catcher");
    makeBall(0, -19.27f, 0);
    level.tiltBoard(20.0, 0.0);
    // The two increments cancel to a tilt of 0, and the ball is turned there and back.
    level.tiltBoard(-20.0, 0.0);
    frames(3.0f);
    // The ball must be asleep at this point, or the check for waking below would prove nothing.
    ASSERT_TRUE(ball()->isSleeping());
    const NxVec3 resting = ball()->getGlobalPosition();

    level.tiltBoard(0.0, 0.0);
    const NxMat34 floor = level.findActor("GroundPlane1")->getGlobalPose();
    EXPECT_EQ(floor.t.y, 0.0f);
    EXPECT_EQ(floor.t.z, 10.0f);
    expectRows(floor.M, {NxVec3(1, 0, 0), NxVec3(0, 1, 0), NxVec3(0, 0, 1)});
    // A turn by zero has to keep the position to the last bit, hence the exact comparison.
    EXPECT_EQ(ball()->getGlobalPosition().y, resting.y);
    EXPECT_FALSE(ball()->isSleeping());
    EXPECT_TRUE(stepPending());
}

TEST_F(BoardTilt, TheStepLastsTheLevelsTimeStep) {
    makeBall(0, 50, 0);
    // A step of 1/15 s is four sub-steps of 1/60 s.
    level.setTimeStep(1.0 / 15.0);  // four sub-steps
    level.tiltBoard(0.0, 0.0);
    // The results have to be taken before the ball's new position can be read.
    physicsScene->fetchResults(NX_RIGID_BODY_FINISHED, true);
    // Each sub-step adds 9/60 to the speed before moving, so the drops are 1, 2, 3 and 4 times
    // 9/3600: 0.0025 * 10 = 0.025. A single step of 1/15 s would give 0.04, far outside the
    // tolerance.
    const float drop = 9.0f / 3600.0f * 4 * 5 / 2;
    EXPECT_NEAR(50.0f - ball()->getGlobalPosition().y, drop, 1e-4f);
}

// The k-th actor whose name starts with "GroundPlane" takes the k-th stored position,
// whatever its number; one beyond the stored positions is left where it is.
TEST_F(BoardTilt, FloorsTakeTheStoredPositionsInCreationOrder) {
    storeFloors({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    makeBox("GroundPlane2", 9, 9, 9);
    makeBox("Mauer1", 8, 8, 8);
    makeBox("GroundPlane1", 9, 9, 9);
    makeBox("GroundPlan", 7, 7, 7);
    makeBox("GroundPlaneX", 9, 9, 9);
    makeBox("Ground", 6, 6, 6);
    // The fourth matching name but only three positions, so it must stay at 5.
    makeBox("GroundPlane9", 5, 5, 5);
    level.tiltBoard(0.0, 0.0);
    EXPECT_EQ(positionOf("GroundPlane2").x, 1.0f);
    EXPECT_EQ(positionOf("GroundPlane1").x, 2.0f);
    EXPECT_EQ(positionOf("GroundPlaneX").x, 3.0f);
    // The box was made at y = 9, so this shows that the whole stored position is taken and not
    // just x.
    EXPECT_EQ(positionOf("GroundPlane2").y, 0.0f);
    EXPECT_EQ(positionOf("Mauer1").x, 8.0f);
    EXPECT_EQ(positionOf("GroundPlan").x, 7.0f);
    EXPECT_EQ(positionOf("Ground").x, 6.0f);
    EXPECT_EQ(positionOf("GroundPlane9").x, 5.0f);
}

TEST_F(BoardTilt, WithoutStoredPositionsTheFloorsStay) {
    makeBox("GroundPlane1", 4, 0, 0);
    level.tiltBoard(10.0, 0.0);
    EXPECT_EQ(positionOf("GroundPlane1").x, 4.0f);
    EXPECT_EQ(positionOf("GroundPlane1").y, 0.0f);
    EXPECT_TRUE(stepPending());
}

TEST_F(BoardTilt, WithoutABallTheFloorsAreSetAndTheSceneSteps) {
    storeFloors({{0, 0, 10}});
    makeBox("GroundPlane1", 0, 0, 10);
    level.tiltBoard(20.0, 0.0);
    EXPECT_EQ(positionOf("GroundPlane1").y, -1.7364818f);
    EXPECT_TRUE(stepPending());
}

TEST_F(NoSceneFixture, WithoutASceneOnlyTheTiltValuesChange) {
    level.tiltBoard(3.0, -4.0);
    // About x, 3 + 30 = 33 is dropped; about z, -4 + 1 = -3 is kept. The limits thus hold without
    // a scene too.
    level.tiltBoard(30.0, 1.0);
    EXPECT_EQ(level.tiltX, 3.0);
    EXPECT_EQ(level.tiltZ, -3.0);
}

}  // namespace
