// The contact report: which actor of a reported pair is marked, and that a touch is
// marked once when it starts, through the real scene.
#include <string>
#include <vector>

#include "physics/PhyReporter.h"
#include "tests/physics/WorldFixture.h"

namespace {

// One actor of each group the game uses, away from each other.
class Marking : public WorldFixture {
  protected:
    void SetUp() override {
        // This override replaces the set-up of the base class, so it has to call it, and before
        // anything is made in the level.
        WorldFixture::SetUp();
        // One spot serves all four actors. The marking tests never step the scene but hand pairs
        // to the reporter themselves, so places play no part.
        const float far[3] = {50, 50, 50};
        quietly([&] {
            level.createSphere(far, 2.3f, nullptr, "Sphere");        // group 1
            level.createNotifyBox(far, 1, 5, 1, 0, "Artefakt0", 2);  // group 2
            level.createNotifyBox(far, 1, 5, 1, 0, "Mauer1", 1);     // group 0
            level.createBox(far, 1, 1, 1, "GroundPlane1", 0);        // group 0
        });
    }
};

struct MarkCase {
    // The order matters: first and second are the actors in the order in which the pair reports
    // them.
    const char* first;
    const char* second;
    const char* marked;
};

class MarkingRule : public Marking, public ::testing::WithParamInterface<MarkCase> {};

// The cases fit this rule: when the ball, of group 1, meets an actor of a group above 1, that
// actor is marked in either order; otherwise the first of the pair is. So an artefact of group 2
// listed before the fall trigger of group 3 is marked, and so is a floor listed before the ball.
TEST_P(MarkingRule, MarksTheActorOfTheHigherGroupOrElseTheFirst) {
    NxContactPair pair{{level.findActor(GetParam().first), level.findActor(GetParam().second)}};
    phyReporter.onContactNotify(pair, 0);
    // All five actors are checked, so exactly one may be marked, and marking must leave the names
    // in the records alone.
    for (const char* name : {"Sphere", "Artefakt0", "Mauer1", "GroundPlane1", "Absturz"}) {
        EXPECT_EQ(info(name).touched, std::string(name) == GetParam().marked) << name;
        EXPECT_EQ(info(name).name, name);
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, MarkingRule,
                         ::testing::Values(MarkCase{"Sphere", "Artefakt0", "Artefakt0"},
                                           MarkCase{"Artefakt0", "Sphere", "Artefakt0"},
                                           MarkCase{"Sphere", "Absturz", "Absturz"},
                                           MarkCase{"Absturz", "Sphere", "Absturz"},
                                           MarkCase{"Artefakt0", "Absturz", "Artefakt0"},
                                           MarkCase{"Mauer1", "GroundPlane1", "Mauer1"},
                                           MarkCase{"Sphere", "Mauer1", "Sphere"},
                                           MarkCase{"GroundPlane1", "Sphere", "GroundPlane1"}));

class Touches : public WorldFixture {};

TEST_F(Touches, TheBallRollingIntoAnArtefactMarksItOnce) {
    makeFloor(0, 0, 0, 10, 10);
    const float artefact[3] = {0, 0.5f, 3};
    quietly([&] { level.createNotifyBox(artefact, 1, 5, 1, 0, "Artefakt0", 2); });
    const float towards[3] = {0, 0, 2};
    makeBall(0, 0.73f, 0, towards);
    EXPECT_EQ(marksDuring(3.0f, "Artefakt0"), 1);
    // The near face of the artefact is at z = 3 - 1 = 2, so the centre of a ball of radius 0.23
    // stops at about 1.77.
    EXPECT_LT(ball()->getGlobalPosition().z, 2.0f) << "the artefact is solid";
}

TEST_F(Touches, RestingOnTheFallTriggerMarksItOnceNotEveryStep) {
    makeBall(0, -7, 0);
    EXPECT_EQ(marksDuring(3.0f, "Absturz"), 1);
    // The plate is at y = -8 and its half thickness of 0.0001 disappears in the tolerance, which
    // leaves the ball's radius.
    EXPECT_NEAR(ball()->getGlobalPosition().y, -8.0f + 0.23f, 0.01f);
}

TEST_F(Touches, LeavingAndLandingAgainMarksAgain) {
    makeBall(0, -7, 0);
    EXPECT_EQ(marksDuring(2.0f, "Absturz"), 1);
    ball()->setGlobalPosition(NxVec3(0, -7, 0));
    // The ball may have fallen asleep on the trigger, and a sleeping body would hang in its new
    // place instead of falling.
    ball()->wakeUp();
    EXPECT_EQ(marksDuring(2.0f, "Absturz"), 1);
}

TEST_F(Touches, TouchesOfFloorsAndWallsAreNotReported) {
    makeFloor(0, 0, 0, 10, 10);
    const float wall[3] = {0, 1, 2};
    // Asked for group 1, the wall is put in group 0 while the flag goes to the pair (1, 1), so
    // ball and wall, the pair (1, 0), report nothing.
    quietly([&] { level.createNotifyBox(wall, 5, 1, 0.25f, 0, "Mauer1", 1); });
    const float towards[3] = {0, 0, 3};
    makeBall(0, 0.73f, 0, towards);
    frames(2.0f);
    EXPECT_FALSE(info("GroundPlane1").touched);
    EXPECT_FALSE(info("Mauer1").touched);
    EXPECT_FALSE(info("Sphere").touched);
    // The wall's near face is at 2 - 0.25 = 1.75.
    EXPECT_LT(ball()->getGlobalPosition().z, 1.75f) << "the wall stopped the ball";
}

}  // namespace
