// The four factories: shapes, places, groups, masses, flagged group pairs and the one
// "new actor: " line each; and world creation once per run.
#include <functional>
#include <set>
#include <string>

#include "tests/physics/WorldFixture.h"

namespace {

// Checks what the factories leave in the scene and on the console, then how the world itself comes
// about. Each static case makes one actor called "Made" at this place and compares its group,
// mass, pose and pair flags with the expected ones. The scene, its actors and its pair flags are
// shared by every Level of the process, so a new Level adds to the world already there or finds it
// in place. Separate tests cover the ball, sizes that are refused and calls made without a scene.
const float kAt[3] = {1.5f, -2.0f, 3.25f};

struct StaticCase {
    const char* name;
    std::function<void(Level&)> create;  // makes the actor "Made" at kAt
    // The group the actor ends up in, which can differ from the one asked for.
    NxActorGroup group;
    float mass;
    // Group 3 is not among them, because the pair of the ball and the fall trigger is flagged as
    // soon as the world is made.
    std::set<NxActorGroup> flaggedWithBall;  // of the groups 0, 1, 2 and 5
};

class StaticFactory : public WorldFixture, public ::testing::WithParamInterface<StaticCase> {};

TEST_P(StaticFactory, PlacesGroupsAndAnnouncesTheActor) {
    EXPECT_EQ(output([&] { GetParam().create(level); }), "new actor: Made\n");
    NxActor* made = level.findActor("Made");
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->isDynamic());
    EXPECT_EQ(made->getGroup(), GetParam().group);
    EXPECT_EQ(made->getMass(), GetParam().mass);
    EXPECT_FALSE(recordOf(*made).touched);
    const NxMat34 pose = made->getGlobalPose();
    EXPECT_EQ(pose.t.x, kAt[0]);
    EXPECT_EQ(pose.t.y, kAt[1]);
    EXPECT_EQ(pose.t.z, kAt[2]);
    // The factories take a place but no turn, so the rotation must be exactly the identity.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(pose.M(row, column), row == column ? 1.0f : 0.0f);
        }
    }
    // Flags belong to the scene and not to the actor, so this also fails when a factory flags a
    // pair beyond its own or when flags remain from earlier work.
    for (NxActorGroup group : kGroups) {
        const bool flagged = GetParam().flaggedWithBall.count(group) == 1;
        // The 1 is the ball's group.
        EXPECT_EQ(physicsScene->getActorGroupPairFlags(1, group),
                  flagged ? NX_NOTIFY_ON_START_TOUCH : 0u)
            << "group " << group;
    }
}

auto box(int group) {
    // The group is captured by value, because the returned function runs long after this one has
    // ended.
    return [group](Level& l) { l.createBox(kAt, 1, 5, 1, "Made", group); };
}
auto capsule(int group) {
    return [group](Level& l) { l.createCapsule(kAt, 1.8, 5.0, 0, "Made", group); };
}
auto notifyBox(int group) {
    return [group](Level& l) { l.createNotifyBox(kAt, 1, 5, 1, 0, "Made", group); };
}

// Asked groups below 2, such as 1 or -2, end as group 0 with mass 0, while 2 and 5 are kept with
// mass 100. Boxes and capsules flag the ball's pair only when their group is kept. A notify box
// flags the group asked for in any case: asked for 1 it lies in group 0, yet the pair (1, 1) is
// flagged.
INSTANTIATE_TEST_SUITE_P(Groups, StaticFactory,
                         ::testing::Values(StaticCase{"FloorBox", box(0), 0, 0, {}},
                                           StaticCase{"BoxAskedGroup1", box(1), 0, 0, {}},
                                           StaticCase{"BoxAskedNegativeGroup", box(-2), 0, 0, {}},
                                           StaticCase{"BoxGroup2", box(2), 2, 100, {2}},
                                           StaticCase{"BoxGroup5", box(5), 5, 100, {5}},
                                           StaticCase{"CylinderAskedGroup1", capsule(1), 0, 0, {}},
                                           StaticCase{"GateCapsule", capsule(2), 2, 100, {2}},
                                           StaticCase{"Wall", notifyBox(1), 0, 0, {1}},
                                           StaticCase{"NotifyBoxGroup0", notifyBox(0), 0, 0, {0}},
                                           StaticCase{"Artefact", notifyBox(2), 2, 100, {2}}),
                         [](const ::testing::TestParamInfo<StaticCase>& info) {
                             return info.param.name;
                         });

TEST_F(WorldFixture, ShapesHaveTheGivenSizes) {
    const float at[3] = {0, 0, 0};
    quietly([&] {
        level.createBox(at, 2.5f, 0.25f, 4.0f, "Box", 0);
        level.createCapsule(at, 1.8, 5.0, 0, "Capsule", 2);
        level.createNotifyBox(at, 1.0f, 5.0f, 1.0f, 0, "Notify", 2);
    });
    // For a box these are half extents, so the sizes given to the factory are half sizes as well.
    const NxVec3 box = level.findActor("Box")->getShapes()[0]->getDimensions();
    EXPECT_FLOAT_EQ(box.x, 2.5f);
    EXPECT_FLOAT_EQ(box.y, 0.25f);
    EXPECT_FLOAT_EQ(box.z, 4.0f);
    const NxShape& capsule = *level.findActor("Capsule")->getShapes()[0];
    EXPECT_EQ(capsule.getType(), NX_SHAPE_CAPSULE);
    EXPECT_EQ(capsule.getRadius(), 1.8f);
    // The height of a capsule is the distance between the centres of its round ends, so this one
    // is 5.0 + 2 * 1.8 = 8.6 long overall.
    EXPECT_EQ(capsule.getHeight(), 5.0f);
    EXPECT_FLOAT_EQ(level.findActor("Notify")->getShapes()[0]->getDimensions().y, 5.0f);
}

TEST_F(WorldFixture, TheFallTriggerIsAThinWidePlateInGroup3) {
    NxActor* fallTrigger = level.findActor("Absturz");
    ASSERT_NE(fallTrigger, nullptr);
    // Half extents again, hence the doubling below: 200 by 0.0002 by 200.
    const NxVec3 half = fallTrigger->getShapes()[0]->getDimensions();
    EXPECT_FLOAT_EQ(2 * half.x, 200.0f);
    EXPECT_FLOAT_EQ(2 * half.y, 0.0002f);
    EXPECT_FLOAT_EQ(2 * half.z, 200.0f);
    EXPECT_EQ(fallTrigger->getGlobalPosition().y, -8.0f);
    EXPECT_EQ(fallTrigger->getGroup(), 3);
    EXPECT_EQ(fallTrigger->getMass(), 100.0f);
}

TEST_F(WorldFixture, TheBallIsADynamicSphereOfRadius023AndMass10InGroup1) {
    const float at[3] = {0, 10, 0};
    // The size 2.3 gives a shape of radius 0.23, a tenth of it. The null velocity means a start at
    // rest, as checked below.
    EXPECT_EQ(output([&] { level.createSphere(at, 2.3f, nullptr, "Sphere"); }),
              "new actor: Sphere\n");
    NxActor* sphere = ball();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->isDynamic());
    EXPECT_EQ(sphere->getShapes()[0]->getType(), NX_SHAPE_SPHERE);
    EXPECT_FLOAT_EQ(sphere->getShapes()[0]->getRadius(), 0.23f);
    EXPECT_EQ(sphere->getMass(), 10.0f);
    EXPECT_EQ(sphere->getGroup(), 1);
    EXPECT_EQ(sphere->getGlobalPosition().y, 10.0f);
    EXPECT_EQ(sphere->getLinearVelocity().x, 0.0f);
    EXPECT_EQ(sphere->getLinearVelocity().y, 0.0f);
    EXPECT_EQ(sphere->getLinearVelocity().z, 0.0f);
    // Making the ball flags nothing; the reports depend on the pairs flagged for the actors it can
    // touch.
    for (NxActorGroup group : kGroups) {
        EXPECT_EQ(physicsScene->getActorGroupPairFlags(1, group), 0u) << "the ball flags no pair";
    }
}

TEST_F(WorldFixture, TheBallStartsWithTheGivenVelocity) {
    // The velocity differs on each axis, so swapped components would show.
    const float velocity[3] = {1, 2, 3};
    makeBall(0, 10, 0, velocity);
    const NxVec3 v = ball()->getLinearVelocity();
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, 2.0f);
    EXPECT_EQ(v.z, 3.0f);
}

// Sizes that no body can have make no actor, so nothing is announced either.
TEST_F(WorldFixture, UnusableSizesMakeNoActorAndNoLine) {
    const float at[3] = {0, 0, 0};
    const NxU32 before = physicsScene->getNbActors();
    EXPECT_EQ(output([&] {
                  // One bad size is enough: here only the first is negative, in the notify box
                  // only the last. For the capsule and the ball a radius of 0 is already unusable.
                  level.createBox(at, -1, 1, 1, "Negative", 2);
                  level.createCapsule(at, 0.0, 5.0, 0, "Flat", 2);
                  level.createNotifyBox(at, 1, 1, -1, 0, "Inside out", 2);
                  level.createSphere(at, 0.0f, nullptr, "Sphere");
              }),
              "");
    // The console could be silent while an actor was still made, so the scene is counted too.
    EXPECT_EQ(physicsScene->getNbActors(), before);
}

// Each test runs in a process of its own under the test runner; run together, only the
// first test of the program sees the world made.
TEST(WorldCreation, TheFirstLevelMakesTheWorldWithItsFallTrigger) {
    // The world is made once per process, so when the SDK is already there nothing is left to
    // observe.
    if (physicsSdk)
        GTEST_SKIP() << "an earlier test of this process made the world";
    ::testing::internal::CaptureStdout();
    Level first;
    // The second level must add neither a line nor an actor, so one line and one actor are
    // expected for both.
    Level second;
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "new actor: Absturz\n");
    ASSERT_NE(physicsScene, nullptr);
    ASSERT_EQ(physicsScene->getNbActors(), 1u);
    EXPECT_EQ(recordOf(*physicsScene->getActors()[0]).name, "Absturz");
    // Flagged with the world, so a fall is reported without any further set-up.
    EXPECT_EQ(physicsScene->getActorGroupPairFlags(1, 3), NX_NOTIFY_ON_START_TOUCH);
    // Index 0 is the scene's default material, used by shapes that name no other. Restitution 0
    // means that it adds no bounce.
    NxMaterial& material = *physicsScene->getMaterialFromIndex(0);
    EXPECT_EQ(material.getRestitution(), 0.0f);
    EXPECT_EQ(material.getStaticFriction(), 0.5f);
    EXPECT_EQ(material.getDynamicFriction(), 0.5f);
}

TEST_F(WorldFixture, FurtherLevelsFindTheWorldInPlace) {
    NxScene* scene = physicsScene;
    EXPECT_EQ(output([] {
                  // Both levels are also destroyed inside the capture, and the scene pointer
                  // checked below must outlive them.
                  Level second;
                  Level third;
              }),
              "");
    EXPECT_EQ(physicsScene, scene);
    int fallTriggers = 0;
    for (NxU32 i = 0; i < physicsScene->getNbActors(); ++i) {
        if (recordOf(*physicsScene->getActors()[i]).name == "Absturz")
            ++fallTriggers;
    }
    EXPECT_EQ(fallTriggers, 1);
}

TEST_F(NoSceneFixture, FactoriesMakeNothingAndWriteNothing) {
    const float at[3] = {0, 0, 0};
    // The count is taken from the scene the fixture has put aside, since the level must not reach
    // it by any other way.
    const NxU32 before = saved->getNbActors();
    ::testing::internal::CaptureStdout();
    level.createBox(at, 1, 1, 1, "Box", 2);
    level.createCapsule(at, 1, 1, 0, "Capsule", 2);
    level.createNotifyBox(at, 1, 1, 1, 0, "Notify", 2);
    level.createSphere(at, 2.3f, nullptr, "Sphere");
    // Calling it again by hand must not announce another fall trigger either.
    level.initPhysics();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(saved->getNbActors(), before);
}

}  // namespace
