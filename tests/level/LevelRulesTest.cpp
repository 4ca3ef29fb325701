// The per-frame rules on the real physics world: collecting artefacts, the exit lock,
// the gate, the respawn, and the animation steps.
#include <gtest/gtest.h>

#include <algorithm>

#include "SceneActors.h"

namespace {

// A level with artefacts of the given ids, each with its trigger, and gate and exit.
class Rules : public ::testing::Test {
protected:
    // The physics scene is shared by all tests, so actors left by earlier ones must go first. The
    // level number is fixed because update also animates the props by it.
    void SetUp() override {
        clearScene(level);
        level.levelNo = 1;
    }

    // Places each artefact by its id: id 2 lies at x 6 and gets the trigger "Artefakt2". The id
    // goes into the fourth component, from which the name can be rebuilt after the list has
    // shrunk. Gate and exit share one spot at z -20, away from the artefacts at z 5.
    void addArtefacts(std::initializer_list<int> ids) {
        for (int id : ids) {
            const float position[3] = {static_cast<float>(3 * id), 0, 5};
            level.artefacts.emplace_back(position[0], position[1], position[2], id);
            level.createNotifyBox(position, 1, 5, 1, 0, "Artefakt" + std::to_string(id), 2);
        }
        // The count is a field of its own beside the list, so it has to be brought in line by hand
        // here.
        level.artefactCount = static_cast<int>(level.artefacts.size());
        const float end[3] = {0, 0, -20};
        level.createNotifyBox(end, 1, 5, 1, 0, "Blocker", 2);
        level.createNotifyBox(end, 1, 5, 1, 0, "Ausgang", 2);
    }

    // Sets the flag directly, so the rules can be tested without simulating a contact. The actor
    // must exist, since findActor returns null for an unknown name and the result is dereferenced.
    void touch(const std::string& name) { infoOf(level.findActor(name)).touched = true; }

    std::vector<int> remainingIds() const {
        std::vector<int> ids;
        for (const KFbxVector4& a : level.artefacts)
            ids.push_back(static_cast<int>(a[3]));
        return ids;
    }

    Level level;
};

TEST_F(Rules, OneArtefactPerCallInListOrder) {
    addArtefacts({0, 1, 2});
    // Touched in reverse order on purpose: artefact 1 still goes first because it stands earlier
    // in the list, and artefact 2 keeps its flag for the next call.
    touch("Artefakt2");
    touch("Artefakt1");

    EXPECT_TRUE(level.update());
    EXPECT_EQ(remainingIds(), (std::vector<int>{0, 2}));
    EXPECT_EQ(level.lastCollected[3], 1.0);
    EXPECT_EQ(level.findActor("Artefakt1"), nullptr);

    EXPECT_TRUE(level.update());
    EXPECT_EQ(remainingIds(), (std::vector<int>{0}));
    // Artefact 2 was placed at x 3 * 2 = 6.
    EXPECT_EQ(level.lastCollected[0], 6.0);
    EXPECT_EQ(level.artefactCount, 1);

    // Artefact 0 was never touched, so nothing is collected, and with one artefact remaining the
    // gate stays.
    EXPECT_FALSE(level.update());
    EXPECT_NE(level.findActor("Blocker"), nullptr);
}

TEST_F(Rules, LaterArtefactsAreStillFoundByTheirIds) {
    addArtefacts({0, 1, 2});
    touch("Artefakt0");
    EXPECT_TRUE(level.update());
    // With artefact 0 gone, artefact 2 stands at index 1 of the list; a lookup by index would ask
    // for "Artefakt1" and miss the touch.
    touch("Artefakt2");
    EXPECT_TRUE(level.update());
    EXPECT_EQ(remainingIds(), (std::vector<int>{1}));
}

TEST_F(Rules, ExitIsLockedWhileArtefactsRemain) {
    addArtefacts({0});
    touch("Ausgang");
    EXPECT_FALSE(level.update());
    // The early touch is wiped, so it cannot open the exit later, once the artefacts are gone.
    EXPECT_FALSE(infoOf(level.findActor("Ausgang")).touched);
    EXPECT_FALSE(level.reachedExit());
}

TEST_F(Rules, LastArtefactReleasesTheGateAndTheExitOpens) {
    addArtefacts({0});
    touch("Artefakt0");
    touch("Ausgang");  // cleared in the same call: the exit counts only afterwards
    EXPECT_TRUE(level.update());
    EXPECT_EQ(level.artefactCount, 0);
    EXPECT_TRUE(level.artefacts.empty());
    EXPECT_EQ(level.findActor("Blocker"), nullptr);
    EXPECT_FALSE(level.reachedExit());

    touch("Ausgang");
    // False although the exit is now open: the return value tells only whether an artefact was
    // collected. With none left, the touch is no longer cleared.
    EXPECT_FALSE(level.update());
    EXPECT_TRUE(infoOf(level.findActor("Ausgang")).touched);
    EXPECT_TRUE(level.reachedExit());
}

TEST_F(Rules, MissingActorsAreSkipped) {
    level.artefacts.emplace_back(0, 0, 0, 7);  // no "Artefakt7", no exit, no gate
    level.artefactCount = 1;
    // All three lookups give null here, so update has to check each before reading a flag; the
    // artefact stays in the list and in the count.
    EXPECT_FALSE(level.update());
    EXPECT_EQ(level.artefactCount, 1);
}

TEST_F(Rules, ABallRollingIntoAnArtefactIsCollected) {
    addArtefacts({0});
    const float start[3] = {0, 0, 8};
    const float velocity[3] = {0, 0, -10};
    registerContactReport();                              // as the level built with a name does
    level.createSphere(start, 2.3f, velocity, "Sphere");  // rolls into "Artefakt0" at z 5
    // From z 8 to the trigger's centre at z 5 the ball needs 0.3 seconds at speed 10, which is 18
    // steps, so 30 leave room. The loop ends at the first touch.
    for (int step = 0; step < 30 && !infoOf(level.findActor("Artefakt0")).touched; ++step) {
        physicsScene->simulate(1.0f / 60);
        physicsScene->flushStream();
        physicsScene->fetchResults(NX_RIGID_BODY_FINISHED, true);
    }
    EXPECT_TRUE(level.update());
    EXPECT_EQ(level.artefactCount, 0);
}

TEST_F(Rules, RespawnPutsAFreshBallAtTheStart) {
    // Each coordinate differs from the start point 0, 10, 0, so a ball that was not moved would
    // fail every position check.
    const float fallen[3] = {30, -8, 30};
    level.createSphere(fallen, 2.3f, nullptr, "Sphere");
    touch("Absturz");
    ASSERT_TRUE(level.hasFallen());

    level.resetSphere();
    EXPECT_FALSE(level.hasFallen());
    const std::vector<std::string> names = actorNames();
    // Exactly one: the fallen ball must be released, not just joined by a new one.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Sphere"), 1);
    const NxVec3 p = positionOf(level, "Sphere");
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(p.y, 10.0f);
    EXPECT_EQ(p.z, 0.0f);
    EXPECT_EQ(level.findActor("Sphere")->getGroup(), 1);
}

// One row of the bobbing table: the state before a single update, the time step, and the state
// expected after it.
struct PhaseStep {
    float phase;
    bool rising;
    float timeStep;
    float expectedPhase;
    bool expectedRising;
};

TEST(RulesAnimation, BobbingPhaseTurnsAtItsEnds) {
    // The step is added first and the direction is chosen from the result, without clamping: 0.98
    // + 0.03 gives 1.01 and turns down, and the next row comes back from 1.01 to 0.98. Both ends
    // count as reached when met exactly, as the rows ending at 1.0 and 0.0 show. The expected sums
    // are written in float, so they can be compared exactly.
    const PhaseStep steps[] = {
        {0.98f, true, 0.03f, 0.98f + 0.03f, false},
        {1.01f, false, 0.03f, 1.01f - 0.03f, false},
        {0.5f, true, 0.5f, 1.0f, false},
        {0.02f, false, 0.03f, 0.02f - 0.03f, true},
        {0.0f, false, 0.0f, 0.0f, true},
        {0.2f, true, 0.04f, 0.2f + 0.04f, true},
    };
    Level level;
    clearScene(level);
    for (const PhaseStep& s : steps) {
        level.phase = s.phase;
        level.phaseRising = s.rising;
        level.timeStep = s.timeStep;
        level.update();
        EXPECT_EQ(level.phase, s.expectedPhase) << s.phase;
        EXPECT_EQ(level.phaseRising, s.expectedRising) << s.phase;
    }
}

// One row of the prop table, with the level number that selects which of the two animations run.
struct PropStep {
    int levelNo;
    double spin;
    double swing;
    bool swingUp;
    float timeStep;
    double expectedSpin;
    double expectedSwing;
    bool expectedSwingUp;
};

TEST(RulesAnimation, PropsSpinAndSwingByLevel) {
    // Spin grows by 100 times the time step and swing moves by 25 times it, so 0.01 gives 1 and
    // 0.25, and 0.04 gives 4 and 1. The swing's direction is chosen from the old angle before the
    // step: -45.2 turns up to -44.2, while -45 still runs on to -46. Levels 0 and 3 move nothing.
    const PropStep steps[] = {
        {1, 359.5, -10, false, 0.01f, 0.0, -10.25, false},    // above 360 wraps to 0
        {1, 359.0, -10, false, 0.01f, 360.0, -10.25, false},  // exactly 360 stays
        {1, 0.0, 44.0, true, 0.04f, 4.0, 43.0, false},        // at or above 0 runs down
        {1, 0.0, -45.0, false, 0.04f, 4.0, -46.0, false},     // -45 is not below -45
        {1, 0.0, -45.2, false, 0.04f, 4.0, -44.2, true},      // below -45 turns up
        {1, 0.0, -20.0, true, 0.04f, 4.0, -19.0, true},
        {1, 0.0, 0.0, true, 0.04f, 4.0, -1.0, false},    // exactly 0 turns down
        {2, 359.5, 7.0, true, 0.01f, 360.5, 7.0, true},  // level 2: no wrap, no swing
        {3, 5.0, 7.0, true, 0.04f, 5.0, 7.0, true},
        {0, 5.0, 7.0, true, 0.04f, 5.0, 7.0, true},
    };
    Level level;
    clearScene(level);
    for (const PropStep& s : steps) {
        SCOPED_TRACE(testing::Message()
                     << "level " << s.levelNo << " spin " << s.spin << " swing " << s.swing);
        // One Level serves all rows, so each row sets every input anew and nothing carries over
        // from the row before.
        level.levelNo = s.levelNo;
        level.propSpin = s.spin;
        level.propSwing = s.swing;
        level.propSwingUp = s.swingUp;
        level.timeStep = s.timeStep;
        level.update();
        EXPECT_NEAR(level.propSpin, s.expectedSpin, 1e-6);
        EXPECT_NEAR(level.propSwing, s.expectedSwing, 1e-6);
        EXPECT_EQ(level.propSwingUp, s.expectedSwingUp);
    }
}

TEST(RulesAnimation, SpinAddsTheSinglePrecisionStep) {
    Level level;
    clearScene(level);
    level.levelNo = 1;
    level.propSpin = 359.0;
    level.timeStep = 0.01f;
    level.update();
    // In double precision the product would be about 0.99999998 and the sum would fall just short
    // of 360. The exact 360 is also not wrapped to 0.
    EXPECT_EQ(level.propSpin, 360.0);  // 0.01f * 100 is exactly 1 in single precision
}

}  // namespace
