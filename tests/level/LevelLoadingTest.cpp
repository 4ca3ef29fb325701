// Loading fixture levels: the actors in creation order, the gate's shape by level name,
// the artefacts' numbers, the models that blend, and what a load resets or carries over.
#include <gtest/gtest.h>

#include "FixtureLevels.h"
#include "SceneActors.h"

namespace {

// Runs whole level loads on fixture files written once for the suite, then reads the results back
// from the Level object and from the global physics scene. That scene outlives each test, so both
// SetUp and load clear it first; otherwise actors of an earlier load would appear in the name
// list. Model paths are relative, as "./models/level1/texture/" in the output shows, so each load
// runs inside a WorkingDirectory on the fixture root.
class Loading : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root = freshFolder("fixture_levels");
        writeFixtureModels(root);
    }

    void SetUp() override { clearScene(level); }

    // Loads a level as the game does, and returns what it wrote on standard output.
    std::string load(const std::string& name, int number) {
        WorkingDirectory here(root);
        // Cleared before the capture starts: clearScene captures standard output itself, and
        // GoogleTest allows only one such capture at a time.
        clearScene(level);
        level.levelName = name;
        level.levelNo = number;
        testing::internal::CaptureStdout();
        level.load();
        return testing::internal::GetCapturedStdout();
    }

    static inline fs::path root;
    Level level;
};

TEST_F(Loading, CreatesTheActorsInOrderWithTheirGroups) {
    const std::string output = load("level1", 1);
    const std::vector<std::string> expected = {
        "Absturz",   "GroundPlane1", "Sphere",    "Mauer1",  "Cylinder1",
        "Artefakt0", "Artefakt1",    "Artefakt2", "Blocker", "Ausgang"};
    EXPECT_EQ(actorNames(), expected);
    const std::pair<const char*, int> groups[] = {
        {"GroundPlane1", 0}, {"Sphere", 1},  {"Mauer1", 0},  {"Cylinder1", 0},
        {"Artefakt0", 2},    {"Blocker", 2}, {"Ausgang", 2}, {"Absturz", 3}};
    for (const auto& [name, group] : groups) {
        EXPECT_EQ(level.findActor(name)->getGroup(), group) << name;
    }
    const NxVec3 ball = positionOf(level, "Sphere");
    EXPECT_EQ(ball.y, 10.0f);
    const NxVec3 exit = positionOf(level, "Ausgang");
    EXPECT_EQ(exit.x, 5.0f);
    EXPECT_EQ(exit.z, -5.0f);

    // Position 0 means the banner is the very first output of the load; the two checks after it
    // accept their lines anywhere.
    EXPECT_EQ(output.find("*************************\n LOADING LEVEL: level1\n"
                          "*************************\n"),
              0u);
    EXPECT_NE(output.find("./models/level1/texture/\n"), std::string::npos);
    EXPECT_NE(output.find("loading sphere ...\n"), std::string::npos);
}

TEST_F(Loading, ArtefactsAreNumberedFromZeroInFileOrder) {
    load("level1", 1);
    ASSERT_EQ(level.artefactCount, 3);
    // Each row is x, y, z and the id. The id sits in the fourth component and is also the number
    // in the actor's name.
    const double expected[3][4] = {{-5, 1, -5, 0}, {5, 1, 5, 1}, {0, 1, 5, 2}};
    int i = 0;
    for (const KFbxVector4& artefact : level.artefacts) {
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(artefact[k], expected[i][k]);
        const NxVec3 p = positionOf(level, "Artefakt" + std::to_string(i));
        // The three x values -5, 5 and 0 differ, so x alone shows that each name belongs to the
        // right artefact.
        EXPECT_EQ(p.x, static_cast<float>(expected[i][0]));
        ++i;
    }
}

// The ball rolls past the gate 1.5 to its side: a box of half width 1 lets it pass, a
// capsule of radius 1.8 stops it. Only the level's name decides the shape.
bool gateHitFromTheSide(Level& level) {
    const float start[3] = {-5, 0.5f, -3.5f};
    const float velocity[3] = {20, 0, 0};
    registerContactReport();  // as the level built with a name does
    testing::internal::CaptureStdout();
    // The load already made a ball of this name, so it goes before the one aimed past the gate is
    // created.
    level.removeActor("Sphere");
    level.createSphere(start, 2.3f, velocity, "Sphere");
    testing::internal::GetCapturedStdout();
    // Sixty steps of 1/60 make one second; at its starting speed of 20 the ball would get from x
    // -5 to x 15.
    for (int step = 0; step < 60; ++step) {
        physicsScene->simulate(1.0f / 60);
        physicsScene->flushStream();
        // The true makes the call wait until the step is finished, so the next simulate never
        // overlaps it.
        physicsScene->fetchResults(NX_RIGID_BODY_FINISHED, true);
    }
    return infoOf(level.findActor("Blocker")).touched;
}

TEST_F(Loading, GateIsABoxOnlyInTheLevelNamedLevel1) {
    load("level1", 1);
    EXPECT_FALSE(gateHitFromTheSide(level));
    // Still number 1, so only the changed name can explain the different result.
    load("level2", 1);
    EXPECT_TRUE(gateHitFromTheSide(level));
}

TEST_F(Loading, OnlyBallArtefactAndLevel2WheelAllowBlending) {
    load("level2", 2);
    EXPECT_TRUE(level.sphereModel.blendAllowed);
    EXPECT_TRUE(level.artefactModel.blendAllowed);
    EXPECT_TRUE(level.propB.blendAllowed);
    for (const Model* m : {&level.mapModel, &level.blockerModel, &level.exitModel, &level.propA,
                           &level.helpModel, &level.bottomModel, &level.topModel}) {
        EXPECT_FALSE(m->blendAllowed);
    }
    // The same Level object loads again, so the flag that level2 set on propB has to be taken
    // back.
    load("level1", 1);
    EXPECT_FALSE(level.propB.blendAllowed);
}

TEST_F(Loading, ModelsAreImportedAndTexturedFromTheSharedLibrary) {
    {
        // The block ends the stdout capture and the stay in this folder before load begins its
        // own.
        WorkingDirectory here(root);
        testing::internal::CaptureStdout();
        level.loadStartScreen();
        testing::internal::GetCapturedStdout();
    }
    EXPECT_EQ(level.startModel.groupCount, 1);
    EXPECT_EQ(level.playY, 300.0f);
    EXPECT_EQ(level.exitY, 500.0f);

    // Texture names that cannot be found are reported on standard error, so an empty capture means
    // every name in the ".info" files was resolved.
    testing::internal::CaptureStderr();
    load("level1", 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The ball's and the help screen's textures lie in the start-screen folder.
    EXPECT_EQ(level.sphereModel.groupTextures[0], level.textures["kugel.bmp"]);
    EXPECT_EQ(level.helpModel.groupTextures[0], level.textures["start.bmp"]);
    EXPECT_EQ(level.mapModel.groupTextures[0], level.textures["boden.bmp"]);
    EXPECT_FALSE(level.artefactModel.hasTexture[0]);
    EXPECT_EQ(level.propA.groupCount, 1);
    // The library spans both folders: kugel.bmp and start.bmp from the start screen, boden.bmp
    // from the level.
    EXPECT_EQ(level.textures.size(), 3u);
}

TEST_F(Loading, ALoadResetsTiltAndGateButCarriesTheAnimationsOver) {
    load("level1", 1);
    // The values differ from the start values of a named level, such as phase 0, swing 44 and gate
    // scale 1, so a reset cannot pass for a carry-over.
    level.tiltX = 12;
    level.tiltZ = -3;
    level.gateShrinkScale = 0.2;
    level.gateShrinkLift = 4;
    level.gateShrinkAngle = 120;
    level.phase = 0.7f;
    level.phaseRising = false;
    level.propSpin = 33;
    level.propSwing = -12;
    level.lastCollected = KFbxVector4(1, 2, 3, 4);

    load("level2", 2);
    EXPECT_EQ(level.tiltX, 0.0);
    EXPECT_EQ(level.tiltZ, 0.0);
    EXPECT_EQ(level.gateShrinkScale, 1.0);
    EXPECT_EQ(level.gateShrinkLift, 0.5);
    // The angle is the one gate value that survives the load, while scale and lift return to 1 and
    // 0.5.
    EXPECT_EQ(level.gateShrinkAngle, 120.0);
    EXPECT_EQ(level.phase, 0.7f);
    EXPECT_FALSE(level.phaseRising);
    EXPECT_EQ(level.propSpin, 33.0);
    EXPECT_EQ(level.propSwing, -12.0);
    EXPECT_EQ(level.lastCollected[3], 4.0);
}

TEST_F(Loading, OtherLevelNumbersKeepThePropsOfTheLastLevel) {
    load("level2", 2);
    // The copy keeps the old storage alive, so the equal address checked below cannot come from
    // freed memory being used again.
    const auto wheel = level.propB.positions;
    // Number 7 has no props of its own, although the name is that of a level with props.
    load("level1", 7);
    EXPECT_EQ(&level.propB.positions[0], &wheel[0]);
    EXPECT_TRUE(level.propB.blendAllowed);
}

}  // namespace
