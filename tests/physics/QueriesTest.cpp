// What the game loop asks each tick: did the ball fall, was the exit reached; and
// putting the ball to sleep, handing over the frame time.
#include "tests/physics/WorldFixture.h"

namespace {

// Checks the answers that the level derives from the touched flags of its actors, and the calls
// that act on the ball or the frame time. The flags are either raised by the real scene, when a
// ball lands on the fall trigger, or set by hand in the actor's record. Asking does not clear a
// flag, so an answer stays the same until the flag itself is changed.
class Queries : public WorldFixture {};

TEST_F(Queries, HasFallenIsTheFallTriggersFlagAndStaysUntilCleared) {
    EXPECT_FALSE(level.hasFallen());
    makeBall(0, -7.5f, 0);
    frames(1.0f);
    EXPECT_TRUE(level.hasFallen());
    frames(1.0f);
    EXPECT_TRUE(level.hasFallen()) << "resting on the trigger keeps the answer";
    // Only the start of a touch is reported. The ball does not leave the plate, so no new mark
    // follows.
    info("Absturz").touched = false;
    frames(1.0f);
    EXPECT_FALSE(level.hasFallen()) << "a cleared flag stays clear while the ball rests";
}

struct ExitCase {
    const char* name;
    bool exitExists;
    // Without meaning when exitExists is false, as there is then no record to set.
    bool touched;
    int artefactsLeft;
    bool reached;
};

class ReachedExit : public Queries, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ReachedExit, NeedsTheExitTouchedAndNoArtefactLeft) {
    if (GetParam().exitExists) {
        const float endPoint[3] = {0, 0, 0};
        quietly([&] { level.createNotifyBox(endPoint, 1, 5, 1, 0, "Ausgang", 2); });
        info("Ausgang").touched = GetParam().touched;
    }
    // Set by hand: the query goes by this count, and no artefact actors are needed for it.
    level.artefactCount = GetParam().artefactsLeft;
    EXPECT_EQ(level.reachedExit(), GetParam().reached);
}

INSTANTIATE_TEST_SUITE_P(States, ReachedExit,
                         ::testing::Values(ExitCase{"TouchedNoneLeft", true, true, 0, true},
                                           ExitCase{"TouchedOneLeft", true, true, 1, false},
                                           ExitCase{"UntouchedNoneLeft", true, false, 0, false},
                                           ExitCase{"NoExit", false, false, 0, false}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) {
                             return info.param.name;
                         });

TEST_F(Queries, FreezingTheBallStopsItWhereItIs) {
    const float moving[3] = {2, 0, 0};
    // Moving and in mid-air with nothing beneath it nearby, so staying in place shows that both
    // its speed and gravity have stopped acting.
    makeBall(0, 5, 0, moving);
    frames(0.2f);
    const NxVec3 frozenAt = ball()->getGlobalPosition();
    level.freezeSphere();
    frames(1.0f);
    EXPECT_TRUE(ball()->isSleeping());
    EXPECT_EQ(ball()->getGlobalPosition().x, frozenAt.x);
    EXPECT_EQ(ball()->getGlobalPosition().y, frozenAt.y);
}

TEST_F(Queries, FreezingWithoutABallDoesNothing) {
    level.freezeSphere();
    // The one actor is the fall trigger, so no ball was made by the call.
    EXPECT_EQ(physicsScene->getNbActors(), 1u);
}

TEST_F(Queries, TheFrameTimeIsKeptInSinglePrecision) {
    level.setTimeStep(0.02);
    // 0.02 and 0.02f differ, so this would fail if the value were kept as a double.
    EXPECT_EQ(level.timeStep, 0.02f);
}

TEST_F(NoSceneFixture, QueriesAnswerFalseAndFreezingDoesNothing) {
    // With no artefact left, the false answer of reachedExit below can only come from the missing
    // scene.
    level.artefactCount = 0;
    EXPECT_FALSE(level.hasFallen());
    EXPECT_FALSE(level.reachedExit());
    level.freezeSphere();
}

}  // namespace
