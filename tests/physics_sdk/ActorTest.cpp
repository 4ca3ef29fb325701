// Actors as the game uses them: static boxes and capsules that only move when set,
// a dynamic ball that falls, sleeps, wakes and keeps the scene's friction rules.
#include <cmath>
#include <limits>

#include "tests/physics_sdk/SceneFixture.h"

namespace {

TEST_F(SceneFixture, ShapesKeepTheirSizes) {
    NxActor* plate = box(NxVec3(0, -8, 0), NxVec3(100, 0.0001f, 100));
    NxCapsuleShapeDesc capsuleShape;
    capsuleShape.radius = 1.8f;
    capsuleShape.height = 5.0f;
    NxActor* capsule = add(NxVec3(), capsuleShape, nullptr, 0);
    NxActor* sphere = ball(NxVec3(0, 10, 0), 0.23f);

    ASSERT_EQ(plate->getNbShapes(), 1u);
    NxShape& plateShape = *plate->getShapes()[0];
    EXPECT_EQ(plateShape.getType(), NX_SHAPE_BOX);
    EXPECT_FLOAT_EQ(plateShape.getDimensions().x, 100.0f);
    EXPECT_FLOAT_EQ(plateShape.getDimensions().y, 0.0001f);
    EXPECT_FLOAT_EQ(plateShape.getDimensions().z, 100.0f);
    EXPECT_EQ(capsule->getShapes()[0]->getType(), NX_SHAPE_CAPSULE);
    EXPECT_EQ(capsule->getShapes()[0]->getRadius(), 1.8f);
    EXPECT_EQ(capsule->getShapes()[0]->getHeight(), 5.0f);
    EXPECT_EQ(sphere->getShapes()[0]->getType(), NX_SHAPE_SPHERE);
    EXPECT_EQ(sphere->getShapes()[0]->getRadius(), 0.23f);
}

// A capsule stands along y: a ball dropped onto it rests on its upper cap.
TEST_F(SceneFixture, ACapsuleStandsAlongY) {
    NxCapsuleShapeDesc shape;
    shape.radius = 1.0f;
    shape.height = 4.0f;
    add(NxVec3(0, 0, 0), shape, nullptr, 0);
    NxActor* resting = ball(NxVec3(0, 6, 0), 0.25f);
    run(3.0f);
    EXPECT_NEAR(resting->getGlobalPosition().y, 2.0f + 1.0f + 0.25f, 0.02f);
    EXPECT_NEAR(resting->getGlobalPosition().x, 0.0f, 0.01f);
}

TEST_F(SceneFixture, StaticActorsMoveOnlyWhenSet) {
    NxActor* floor = box(NxVec3(1, 2, 3), NxVec3(5, 0.5f, 5));
    ball(NxVec3(1, 4, 3));
    const NxMat33 tilted(NxVec3(1, 0, 0), NxVec3(0, 0.9848077f, -0.17364818f),
                         NxVec3(0, 0.17364818f, 0.9848077f));
    floor->setGlobalOrientation(tilted);
    floor->setGlobalPosition(NxVec3(1.5f, -2.25f, 3.125f));
    run(2.0f);

    EXPECT_FALSE(floor->isDynamic());
    const NxMat34 pose = floor->getGlobalPose();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(pose.M(row, column), tilted(row, column)) << row << ", " << column;
        }
    }
    EXPECT_EQ(pose.t.x, 1.5f);
    EXPECT_EQ(pose.t.y, -2.25f);
    EXPECT_EQ(pose.t.z, 3.125f);
}

TEST_F(SceneFixture, AStaticActorKeepsAMassAsANumberAndStaysStatic) {
    NxActor* plate = box(NxVec3(0, 0, 0), NxVec3(1, 1, 1));
    plate->setMass(100.0f);
    run(0.5f);
    EXPECT_EQ(plate->getMass(), 100.0f);
    EXPECT_EQ(plate->getGlobalPosition().y, 0.0f);
}

TEST_F(SceneFixture, AnUnusableMassIsIgnored) {
    NxActor* heavy = ball(NxVec3(0, 10, 0));
    heavy->setMass(10.0f);
    heavy->setMass(-1.0f);
    heavy->setMass(0.0f);
    heavy->setMass(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(heavy->getMass(), 10.0f);
}

// A solid sphere rolls down a slope of angle s at 5/7 g sin(s); a ball whose mass grew
// without its inertia would slide down at nearly g sin(s).
TEST_F(SceneFixture, SetMassKeepsTheBallASolidSphere) {
    const float angle = 10.0f / 180.0f * 3.14159265f;
    const float c = std::cos(angle), s = std::sin(angle);
    NxActor* slope = box(NxVec3(), NxVec3(10, 0.5f, 10));
    slope->setGlobalOrientation(NxMat33(NxVec3(1, 0, 0), NxVec3(0, c, -s), NxVec3(0, s, c)));
    const float lift = 0.5f + 0.23f;
    NxActor* rolling = ball(NxVec3(0, c * lift, s * lift));
    rolling->setMass(10.0f);
    EXPECT_EQ(rolling->getMass(), 10.0f);
    const NxVec3 start = rolling->getGlobalPosition();
    run(1.0f);
    const NxVec3 end = rolling->getGlobalPosition();
    const float travelled = std::hypot(end.y - start.y, end.z - start.z);
    EXPECT_GT(end.z, start.z);
    EXPECT_NEAR(travelled, 0.5f * 5.0f / 7.0f * kGravity * s, 0.06f);
}

TEST_F(SceneFixture, APutToSleepBallStaysUntilWoken) {
    NxActor* sleeper = ball(NxVec3(0, 10, 0), 0.23f, NxVec3(3, 0, 0));
    sleeper->putToSleep();
    run(1.0f);
    EXPECT_TRUE(sleeper->isSleeping());
    EXPECT_EQ(sleeper->getGlobalPosition().x, 0.0f);
    EXPECT_EQ(sleeper->getGlobalPosition().y, 10.0f);
    sleeper->wakeUp();
    run(0.5f);
    EXPECT_FALSE(sleeper->isSleeping());
    EXPECT_LT(sleeper->getGlobalPosition().y, 9.0f);
    EXPECT_EQ(sleeper->getGlobalPosition().x, 0.0f) << "put to sleep, its velocity went";
}

TEST_F(SceneFixture, ARestingBallFallsAsleepAndAWakeUpHoldsItAwakeForItsCounter) {
    box(NxVec3(0, 0, 0), NxVec3(5, 0.5f, 5));
    NxActor* resting = ball(NxVec3(0, 1, 0));
    run(3.0f);
    EXPECT_TRUE(resting->isSleeping());
    resting->wakeUp(1.0f);
    run(0.8f);
    EXPECT_FALSE(resting->isSleeping());
    run(0.5f);
    EXPECT_TRUE(resting->isSleeping());
}

// A ball thrown along a flat floor without spin slides; friction 0.5 against 0.5,
// averaged, slows it by 0.5 * g per second, and its spin cannot pass 7 rad/s, which
// keeps it sliding above 7 * 0.23 units/s.
TEST_F(SceneFixture, AThrownBallSlidesWithTheAveragedFrictionUnderTheSpinLimit) {
    scene->getMaterialFromIndex(0)->setDynamicFriction(0.5f);
    box(NxVec3(0, 0, 0), NxVec3(50, 0.5f, 50));
    NxActor* thrown = ball(NxVec3(0, 0.73f, 0), 0.23f, NxVec3(5, 0, 0));
    run(0.5f);
    EXPECT_NEAR(thrown->getLinearVelocity().x, 5.0f - 0.5f * kGravity * 0.5f, 0.25f);
}

TEST_F(SceneFixture, ActorsAreListedInCreationOrderAndReleasedOnesLeave) {
    NxActor* first = box(NxVec3(), NxVec3(1, 1, 1));
    NxActor* second = ball(NxVec3(0, 5, 0));
    NxActor* third = box(NxVec3(5, 0, 0), NxVec3(1, 1, 1));
    scene->releaseActor(*second);
    ASSERT_EQ(scene->getNbActors(), 2u);
    EXPECT_EQ(scene->getActors()[0], first);
    EXPECT_EQ(scene->getActors()[1], third);
}

// Releases at the front, the middle and the end, some twice, between creations and
// between readings of the list: the count is right at once, and the remaining actors
// keep their creation order, the new ones behind the old.
TEST_F(SceneFixture, ManyReleasesBetweenCreationsKeepTheRemainingActorsInCreationOrder) {
    std::vector<NxActor*> made;
    for (int i = 0; i < 8; ++i)
        made.push_back(i == 4 ? ball(NxVec3(0, 5, 0))
                              : box(NxVec3(3.0f * i, 0, 0), NxVec3(1, 1, 1)));
    for (int i : {0, 3, 7, 3})
        scene->releaseActor(*made[i]);
    EXPECT_EQ(scene->getNbActors(), 5u);
    ASSERT_EQ(std::vector<NxActor*>(scene->getActors(), scene->getActors() + 5),
              (std::vector<NxActor*>{made[1], made[2], made[4], made[5], made[6]}));
    for (int i : {1, 5})
        scene->releaseActor(*made[i]);
    made.push_back(box(NxVec3(0, -20, 0), NxVec3(1, 1, 1)));
    scene->releaseActor(*made[6]);
    run(0.2f);
    ASSERT_EQ(scene->getNbActors(), 3u);
    EXPECT_EQ(std::vector<NxActor*>(scene->getActors(), scene->getActors() + 3),
              (std::vector<NxActor*>{made[2], made[4], made[8]}));
}

}  // namespace
