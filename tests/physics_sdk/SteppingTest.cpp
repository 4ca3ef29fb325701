// simulate and fetchResults: when the step runs, how much time it covers, and that
// steps asked for before the fetch join the pending one instead of adding to it.
#include <cmath>
#include <limits>
#include <vector>

#include "tests/physics_sdk/SceneFixture.h"

namespace {

// One call on the scene: simulate(seconds), or a fetch when fetch is set.
struct Call {
    bool fetch;
    float seconds;
};
constexpr Call fetch{true, 0};
constexpr Call simulate(float seconds) {
    return Call{false, seconds};
}

struct SteppingCase {
    const char* name;
    std::vector<Call> calls;
    int subSteps;  // fixed sub-steps of 1/60 s that the calls must have run
};

const float nan = std::numeric_limits<float>::quiet_NaN();
const float inf = std::numeric_limits<float>::infinity();

class Stepping : public SceneFixture, public ::testing::WithParamInterface<SteppingCase> {};

// A ball in free fall from rest has fallen g * dt^2 * n (n + 1) / 2 after n sub-steps
// (velocity first, then position, each sub-step).
TEST_P(Stepping, FreeFallCoversExactlyTheSubStepsOfTheSimulatedTime) {
    NxActor* falling = ball(NxVec3(0, 100, 0));
    for (const Call& call : GetParam().calls) {
        if (call.fetch) {
            scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
        } else {
            scene->simulate(call.seconds);
        }
    }
    const int n = GetParam().subSteps;
    const float expectedDrop = kGravity * kSubStep * kSubStep * n * (n + 1) / 2;
    EXPECT_NEAR(100.0f - falling->getGlobalPosition().y, expectedDrop, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, Stepping,
    ::testing::Values(
        SteppingCase{"OneFrame", {simulate(1.0f / 30), fetch}, 2},
        SteppingCase{"ASecondSimulateJoinsThePendingStep",
                     {simulate(1.0f / 30), simulate(1.0f / 30), fetch},
                     2},
        SteppingCase{"TheJoinedStepLastsTheLongestAskedFor",
                     {simulate(1.0f / 60), simulate(1.0f / 20), simulate(1.0f / 60), fetch},
                     3},
        // A frame after ten pointer motions: each motion's step, then the frame's own.
        SteppingCase{
            "MotionsBeforeAFrameAddNoTime",
            {simulate(1.0f / 60), simulate(1.0f / 60), simulate(1.0f / 60), simulate(1.0f / 60),
             simulate(1.0f / 60), simulate(1.0f / 60), simulate(1.0f / 60), simulate(1.0f / 60),
             simulate(1.0f / 60), simulate(1.0f / 60), simulate(1.0f / 30), fetch, fetch},
            2},
        SteppingCase{"NothingRunsBeforeTheFetch", {simulate(1.0f / 30), simulate(1.0f / 30)}, 0},
        SteppingCase{"FetchWithNothingPendingDoesNothing",
                     {fetch, fetch, simulate(1.0f / 30), fetch, fetch},
                     2},
        SteppingCase{"RemaindersCarryOver",
                     {simulate(0.012f), fetch, simulate(0.012f), fetch, simulate(0.012f), fetch,
                      simulate(0.012f), fetch, simulate(0.012f), fetch},
                     3},
        SteppingCase{"AtMostEightSubStepsPerSimulate", {simulate(1.0f), fetch}, 8},
        SteppingCase{"NaNCountsAsZeroAndTheClockGoesOn",
                     {simulate(nan), fetch, simulate(1.0f / 30), fetch},
                     2},
        SteppingCase{"InfinityCountsAsZero", {simulate(inf), fetch, simulate(1.0f / 30), fetch}, 2},
        SteppingCase{
            "NegativeCountsAsZero", {simulate(-1.0f), fetch, simulate(1.0f / 30), fetch}, 2}),
    [](const ::testing::TestParamInfo<SteppingCase>& info) { return info.param.name; });

TEST_F(SceneFixture, PosesBetweenSimulateAndFetchAreThoseBeforeTheStep) {
    NxActor* falling = ball(NxVec3(0, 5, 0));
    scene->simulate(1.0f / 30);
    EXPECT_EQ(falling->getGlobalPosition().y, 5.0f);
    EXPECT_TRUE(scene->fetchResults(NX_RIGID_BODY_FINISHED, true));
    EXPECT_LT(falling->getGlobalPosition().y, 5.0f);
    EXPECT_FALSE(scene->fetchResults(NX_RIGID_BODY_FINISHED, true));
}

TEST_F(SceneFixture, FetchClearsTheErrorState) {
    NxU32 errorState = 77;
    scene->simulate(1.0f / 30);
    scene->fetchResults(NX_RIGID_BODY_FINISHED, true, &errorState);
    EXPECT_EQ(errorState, 0u);
}

TEST_F(SceneFixture, AnActorMadeWhileAStepIsPendingTakesPartInIt) {
    scene->simulate(1.0f / 30);
    NxActor* late = ball(NxVec3(0, 5, 0));
    scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
    EXPECT_LT(late->getGlobalPosition().y, 5.0f);
}

}  // namespace
