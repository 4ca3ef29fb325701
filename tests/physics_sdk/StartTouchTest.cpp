// Start-touch reports: once per start of a touch, only for flagged group pairs,
// delivered on the caller's thread before the fetch that ran the step returns.
#include "tests/physics_sdk/SceneFixture.h"

namespace {

// Drops a ball onto a thin plate and checks when, and how often, the contact report is called. The
// base SetUp must run first because it makes the scene on which the report and the flags are then
// set. The flagged pair is 1 and 2: the ball helper puts its ball in group 1, and dropOntoPlate
// puts the plate in group 2. Each test has its own fixture, so the report starts empty and its
// size counts the touches since the test began.
class StartTouch : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        scene->setUserContactReport(&report);
        scene->setActorGroupPairFlags(1, 2, NX_NOTIFY_ON_START_TOUCH);
    }

    // A ball that falls one unit onto a flagged plate and comes to rest there.
    NxActor* dropOntoPlate() {
        plate = box(NxVec3(0, 0, 0), NxVec3(5, 0.0001f, 5), 2);
        return ball(NxVec3(0, 1, 0));
    }

    CountingReport report;
    NxActor* plate = nullptr;
};

TEST_F(StartTouch, ALandingIsReportedOnceAndRestingGivesNoFurtherReport) {
    NxActor* landing = dropOntoPlate();
    // In 0.3 s the ball falls about 0.4 of the 0.77 units between its underside and the plate; it
    // lands after about 0.41 s.
    run(0.3f);
    EXPECT_TRUE(report.pairs.empty()) << "still in the air after 0.3 s";
    run(2.7f);
    ASSERT_EQ(report.pairs.size(), 1u);
    EXPECT_EQ(report.eventFlags.front(), NX_NOTIFY_ON_START_TOUCH);
    const NxContactPair& pair = report.pairs.front();
    // The order of the two actors in a pair is left open, so both orders pass.
    EXPECT_TRUE((pair.actors[0] == landing && pair.actors[1] == plate) ||
                (pair.actors[0] == plate && pair.actors[1] == landing));
    run(3.0f);
    EXPECT_TRUE(landing->isSleeping());
    landing->wakeUp();
    run(1.0f);
    EXPECT_EQ(report.pairs.size(), 1u) << "waking a resting ball starts no touch";
}

TEST_F(StartTouch, TheReportComesBeforeTheFetchThatRanTheStepReturns) {
    dropOntoPlate();
    int framesUntilReport = 0;
    // The limit of 60 frames, or 2 s, ends the loop with a failure below if no report comes.
    while (report.pairs.empty() && framesUntilReport < 60) {
        scene->simulate(1.0f / 30);
        EXPECT_TRUE(report.pairs.empty()) << "the step has not run yet";
        scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
        ++framesUntilReport;
    }
    EXPECT_EQ(report.pairs.size(), 1u);
}

TEST_F(StartTouch, SimulatesWithoutAFetchRunNothingAndReportNothing) {
    NxActor* landing = dropOntoPlate();
    // Run one by one, these calls would cover 2 s and land the ball. Without a fetch it has not
    // moved at all, so its height can be compared exactly.
    for (int frame = 0; frame < 60; ++frame)
        scene->simulate(1.0f / 30);
    EXPECT_TRUE(report.pairs.empty());
    EXPECT_EQ(landing->getGlobalPosition().y, 1.0f);
    run(1.0f);
    EXPECT_EQ(report.pairs.size(), 1u);
}

TEST_F(StartTouch, LeavingAndLandingAgainIsReportedAgain) {
    NxActor* landing = dropOntoPlate();
    run(2.0f);
    landing->setGlobalPosition(NxVec3(0, 1, 0));
    // The ball may have fallen asleep on the plate, and must be awake to fall again.
    landing->wakeUp();
    run(2.0f);
    EXPECT_EQ(report.pairs.size(), 2u);
}

TEST_F(StartTouch, UnflaggedGroupPairsAreNotReported) {
    NxActor* landing = dropOntoPlate();
    // The group changes before the first step, so the landing happens under the pair 1 and 4,
    // which has no flags.
    plate->setGroup(4);
    run(2.0f);
    EXPECT_TRUE(report.pairs.empty());
    EXPECT_LT(landing->getGlobalPosition().y, 0.3f) << "the ball landed all the same";
}

TEST_F(StartTouch, AReleasedActorsTouchesAreForgotten) {
    NxActor* landing = dropOntoPlate();
    run(2.0f);
    // The old pointer is dead from here on; plate is replaced at once by a new actor in the same
    // place and group.
    scene->releaseActor(*plate);
    plate = box(NxVec3(0, 0, 0), NxVec3(5, 0.0001f, 5), 2);
    landing->wakeUp();
    run(1.0f);
    ASSERT_EQ(report.pairs.size(), 2u) << "the new plate under the ball is a new touch";
    EXPECT_TRUE(report.pairs.back().actors[0] == plate || report.pairs.back().actors[1] == plate);
}

TEST_F(StartTouch, WithoutAReportTouchesAreDropped) {
    scene->setUserContactReport(nullptr);
    dropOntoPlate();
    run(2.0f);
    // The touch began while no report was set. It is neither kept for later nor started anew by
    // the resting ball.
    scene->setUserContactReport(&report);
    run(1.0f);
    EXPECT_TRUE(report.pairs.empty());
}

// Uses the plain SceneFixture because StartTouch flags the pair 1 and 2, which the last check
// needs unflagged.
TEST_F(SceneFixture, GroupPairFlagsAreSymmetricAndReplaced) {
    scene->setActorGroupPairFlags(3, 1, NX_NOTIFY_ON_START_TOUCH);
    EXPECT_EQ(scene->getActorGroupPairFlags(1, 3), NX_NOTIFY_ON_START_TOUCH);
    scene->setActorGroupPairFlags(1, 3, 0);
    EXPECT_EQ(scene->getActorGroupPairFlags(3, 1), 0u);
    EXPECT_EQ(scene->getActorGroupPairFlags(1, 2), 0u);
}

}  // namespace
