// What the SDK, a scene and an actor are made from, and what is refused.
#include <functional>
#include <limits>

#include "tests/physics_sdk/SceneFixture.h"

namespace {

// Checks creation from the SDK down to the actor, where a refusal shows as a null result. The
// refusals are tables of named callables run by parameterized tests: a scene case spoils a default
// descriptor, and an actor case builds its own, mostly through createWith and the helpers on top
// of it. The two constants here feed both tables. The remaining tests cover what is accepted at
// the edges, such as the one material and a box of size zero.
const float nan = std::numeric_limits<float>::quiet_NaN();
const float inf = std::numeric_limits<float>::infinity();

TEST(PhysicsSdk, OnlyVersionTwoSevenIsOffered) {
    // Starts as a failure, so that NXCE_NO_ERROR below proves that the call wrote it.
    NxSDKCreateError error = NXCE_WRONG_VERSION;
    NxPhysicsSDK* sdk =
        NxCreatePhysicsSDK(0x02070000, nullptr, nullptr, NxPhysicsSDKDesc(), &error);
    EXPECT_NE(sdk, nullptr);
    EXPECT_EQ(error, NXCE_NO_ERROR);
    // The two accepted numbers differ only in their lower 16 bits. 0x02080000 differs above them
    // and is refused, although the SDK already exists by then.
    EXPECT_EQ(NxCreatePhysicsSDK(0x02070100), sdk) << "one SDK per process";
    EXPECT_EQ(NxCreatePhysicsSDK(0x02080000, nullptr, nullptr, NxPhysicsSDKDesc(), &error),
              nullptr);
    EXPECT_EQ(error, NXCE_WRONG_VERSION);
}

struct SceneCase {
    // Becomes the end of the test's name, so it must be unique within its table and hold only
    // characters GoogleTest allows there, such as letters and digits.
    const char* name;
    std::function<void(NxSceneDesc&)> change;
};

class SceneCreation : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SceneCreation, AnUnusableDescriptorGivesNoScene) {
    NxSceneDesc desc;
    // One field changes per case, so a null scene can be laid to that field.
    GetParam().change(desc);
    EXPECT_EQ(NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION)->createScene(desc), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, SceneCreation,
    ::testing::Values(SceneCase{"GravityNaN", [](NxSceneDesc& d) { d.gravity.y = nan; }},
                      SceneCase{"SubStepZero", [](NxSceneDesc& d) { d.maxTimestep = 0; }},
                      SceneCase{"SubStepInfinite", [](NxSceneDesc& d) { d.maxTimestep = inf; }},
                      SceneCase{"NoSubSteps", [](NxSceneDesc& d) { d.maxIter = 0; }}),
    [](const ::testing::TestParamInfo<SceneCase>& info) { return info.param.name; });

TEST_F(SceneFixture, OnlyMaterialZeroExists) {
    EXPECT_NE(scene->getMaterialFromIndex(0), nullptr);
    EXPECT_EQ(scene->getMaterialFromIndex(1), nullptr);
}

// Each case builds an actor descriptor from a usable box, sphere or capsule and spoils it.
struct ActorCase {
    const char* name;
    std::function<NxActor*(NxScene&)> create;
};

// The descriptor holds only the addresses of shape and body, so both must live until createActor
// returns. A null body gives a static actor.
NxActor* createWith(NxScene& scene, const NxShapeDesc& shape, const NxBodyDesc* body = nullptr,
                    NxVec3 position = NxVec3()) {
    NxActorDesc desc;
    desc.globalPose.t = position;
    desc.body = body;
    desc.shapes.push_back(&shape);
    return scene.createActor(desc);
}

NxActor* boxOf(NxScene& scene, NxVec3 half) {
    NxBoxShapeDesc box;
    box.dimensions = half;
    return createWith(scene, box);
}

// Unlike the box and capsule helpers, this one passes a body, so the actor is dynamic and its
// density matters: MasslessBall keeps a good radius of 1 and passes density 0.
NxActor* sphereOf(NxScene& scene, float radius, float density = 1.0f) {
    NxSphereShapeDesc sphere;
    sphere.radius = radius;
    sphere.density = density;
    NxBodyDesc body;
    return createWith(scene, sphere, &body);
}

NxActor* capsuleOf(NxScene& scene, float radius, float height) {
    NxCapsuleShapeDesc capsule;
    capsule.radius = radius;
    capsule.height = height;
    return createWith(scene, capsule);
}

// SceneFixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ActorCreation : public SceneFixture, public ::testing::WithParamInterface<ActorCase> {};

TEST_P(ActorCreation, AnUnusableDescriptorGivesNoActor) {
    EXPECT_EQ(GetParam().create(*scene), nullptr);
    // The scene is fresh for each case, so a count of 0 shows that the refused actor left no entry
    // behind.
    EXPECT_EQ(scene->getNbActors(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, ActorCreation,
    ::testing::Values(
        ActorCase{"NoShape", [](NxScene& s) { return s.createActor(NxActorDesc()); }},
        ActorCase{"TwoShapes",
                  [](NxScene& s) {
                      NxBoxShapeDesc box;
                      NxActorDesc desc;
                      // The same usable box is listed twice, so only the number of shapes is
                      // wrong.
                      desc.shapes = {&box, &box};
                      return s.createActor(desc);
                  }},
        ActorCase{"NegativeBoxSize", [](NxScene& s) { return boxOf(s, NxVec3(1, -1, 1)); }},
        ActorCase{"NaNBoxSize", [](NxScene& s) { return boxOf(s, NxVec3(nan, 1, 1)); }},
        ActorCase{"InfiniteBoxSize", [](NxScene& s) { return boxOf(s, NxVec3(1, 1, inf)); }},
        ActorCase{"ZeroRadiusSphere", [](NxScene& s) { return sphereOf(s, 0); }},
        ActorCase{"NaNRadiusSphere", [](NxScene& s) { return sphereOf(s, nan); }},
        ActorCase{"MasslessBall", [](NxScene& s) { return sphereOf(s, 1, 0); }},
        ActorCase{"NegativeCapsuleHeight", [](NxScene& s) { return capsuleOf(s, 1, -1); }},
        ActorCase{"ZeroRadiusCapsule", [](NxScene& s) { return capsuleOf(s, 0, 1); }},
        ActorCase{"PositionNotFinite",
                  [](NxScene& s) {
                      NxBoxShapeDesc box;
                      return createWith(s, box, nullptr, NxVec3(0, inf, 0));
                  }},
        ActorCase{"OtherMaterial",
                  [](NxScene& s) {
                      NxBoxShapeDesc box;
                      // Index 1 has no material, as OnlyMaterialZeroExists shows.
                      box.materialIndex = 1;
                      return createWith(s, box);
                  }}),
    [](const ::testing::TestParamInfo<ActorCase>& info) { return info.param.name; });

// A floor described with no size is a box of size zero: it is made, and a ball that
// falls onto it stays a number.
TEST_F(SceneFixture, AZeroSizedBoxIsMadeAndHarmless) {
    ASSERT_NE(box(NxVec3(), NxVec3(0, 0, 0)), nullptr);
    NxActor* falling = ball(NxVec3(0, 1, 0));
    // The ball's underside starts 0.77 above the box's centre and gets there after about 0.41 s,
    // so one second covers the contact as well as the fall.
    run(1.0f);
    EXPECT_TRUE(falling->getGlobalPosition().isFinite());
}

}  // namespace
