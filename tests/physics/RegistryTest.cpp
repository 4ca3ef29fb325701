// Finding actors by their exact names and releasing them, with the console lines.
#include <string>

#include "tests/physics/WalkCountingScene.h"
#include "tests/physics/WorldFixture.h"

namespace {

// Checks that actors are found by exact name, that the first in creation order wins, and that
// releasing one takes it out of the lookup. Boxes are made at rising x, so the x of a found actor
// tells which of several with one name it is. The actors belong to the shared scene and not to a
// Level, so copies must agree after each creation and release. Lookups must also work without
// walking the list of the scene, which a counting scene watches.
constexpr float kFarAway[3] = {-60, 40, -60};

class Registry : public WorldFixture {
  protected:
    // Actors told apart by their x position: the i-th made stands at x = i + 1.
    void makeNamedBoxes() {
        const char* names[] = {"GroundPlane1", "GroundPlane12", "Mauer1", "Mauer1", ""};
        float x = 1;
        for (const char* name : names) {
            // The x grows with each box, so the two called "Mauer1" stand at 3 and 4.
            const float centre[3] = {x++, 0, 0};
            quietly([&] { level.createBox(centre, 1, 1, 1, name, 0); });
        }
    }
};

struct LookupCase {
    const char* name;
    // 0 is free to mean "none" because the boxes start at x = 1.
    float foundAtX;  // 0: none is found
};

class Lookup : public Registry, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(Lookup, FindsTheFirstActorOfExactlyThatName) {
    makeNamedBoxes();
    NxActor* found = level.findActor(GetParam().name);
    if (GetParam().foundAtX == 0) {
        EXPECT_EQ(found, nullptr);
    } else {
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->getGlobalPosition().x, GetParam().foundAtX);
    }
}

// The names that must not be found differ from a real one by case, by a missing end or by a
// trailing space, so neither prefixes nor loose comparison may match.
INSTANTIATE_TEST_SUITE_P(Names, Lookup,
                         ::testing::Values(LookupCase{"GroundPlane1", 1},
                                           LookupCase{"GroundPlane12", 2}, LookupCase{"Mauer1", 3},
                                           LookupCase{"", 5}, LookupCase{"groundplane1", 0},
                                           LookupCase{"GroundPlane", 0},
                                           LookupCase{"GroundPlane1 ", 0},
                                           LookupCase{"Mauer2", 0}));

TEST_F(Registry, TheFallTriggerIsTheFirstActorOfTheWorld) {
    ASSERT_GE(physicsScene->getNbActors(), 1u);
    // Its place at the front matters for releasing all: it is the one actor that stays.
    EXPECT_EQ(physicsScene->getActors()[0], level.findActor("Absturz"));
}

TEST_F(Registry, RemovingTheBallReleasesItThenLogs) {
    makeBall(0, 10, 0);
    const NxU32 before = physicsScene->getNbActors();
    EXPECT_EQ(output([&] { level.removeActor("Sphere"); }), "remove actor: Sphere\n");
    EXPECT_EQ(ball(), nullptr);
    EXPECT_EQ(physicsScene->getNbActors(), before - 1);
    // The name must be free again, so that a new ball can be found after the old one was released.
    makeBall(0, 10, 0);
    EXPECT_NE(ball(), nullptr);
}

TEST_F(Registry, RemovingADuplicateNameReleasesOnlyTheFirst) {
    makeNamedBoxes();
    quietly([&] { level.removeActor("Mauer1"); });
    ASSERT_NE(level.findActor("Mauer1"), nullptr);
    // The box at x = 3 is gone and the one at x = 4 takes its place in the lookup.
    EXPECT_EQ(level.findActor("Mauer1")->getGlobalPosition().x, 4.0f);
}

// Three actors named "Mauer1" among others, made in the order x = 1 ... 5; a later
// one of the same name comes after all of them in the scene.
TEST_F(Registry, TheFirstRemainingActorOfANameInCreationOrderIsFoundAfterEachRelease) {
    makeNamedBoxes();
    const char* more[] = {"Mauer1", "Mauer2", "Mauer1"};
    float x = 6;
    for (const char* name : more) {
        const float centre[3] = {x++, 0, 0};
        quietly([&] { level.createBox(centre, 1, 1, 1, name, 0); });
    }
    // The added boxes stand at 6, 7 and 8, and the one at 7 is "Mauer2", so "Mauer1" is found at
    // 3, 4, 6 and 8 in turn. Keeping only one actor per name, or reordering the others at a
    // release, would break this order.
    for (float expectedX : {3.0f, 4.0f, 6.0f, 8.0f}) {
        ASSERT_NE(level.findActor("Mauer1"), nullptr);
        EXPECT_EQ(level.findActor("Mauer1")->getGlobalPosition().x, expectedX);
        quietly([&] { level.removeActor("Mauer1"); });
    }
    EXPECT_EQ(level.findActor("Mauer1"), nullptr);
    EXPECT_EQ(level.findActor("Mauer2")->getGlobalPosition().x, 7.0f);
    EXPECT_EQ(level.findActor("GroundPlane12")->getGlobalPosition().x, 2.0f);
}

// The game copies the level built in main into its global level, and builds short-lived
// levels beside it: every one of them finds the actors any other one made or released.
TEST_F(Registry, CopiesOfTheLevelFindTheSameActorsAsTheLevelTheyCameFrom) {
    Level copied;
    // Copied before the boxes exist, while the next two are copied after, by construction and by
    // assignment. A lookup table held by value in each level would miss later changes.
    copied = level;
    makeNamedBoxes();
    Level built(level);
    Level copiedAfter;
    copiedAfter = built;
    for (Level* each : {&copied, &built, &copiedAfter})
        EXPECT_EQ(each->findActor("Mauer1"), level.findActor("Mauer1"));
    quietly([&] { copied.removeActor("Mauer1"); });
    // Released through one copy, the first "Mauer1" must be gone for the original as well.
    EXPECT_EQ(level.findActor("Mauer1")->getGlobalPosition().x, 4.0f);
    quietly([&] { level.removeAllActors(); });
    EXPECT_EQ(copiedAfter.findActor("Mauer1"), nullptr);
    EXPECT_EQ(copiedAfter.findActor("Absturz"), physicsScene->getActors()[0]);
}

// A level of many artefacts looks every one of them up by name in each frame; none of
// the lookups may walk the scene's actors.
TEST_F(Registry, TheFrameRulesAndQueriesLookActorsUpWithoutWalkingTheScene) {
    quietly([&] {
        for (int i = 0; i < 50; ++i) {
            // Spaced 3 apart with a half width of 1, the artefacts do not overlap.
            const float spot[3] = {3.0f * i, 40, 40};
            level.createNotifyBox(spot, 1, 5, 1, 0, "Artefakt" + std::to_string(i), 2);
            // The fourth component carries the artefact's number, the same as in its actor's name.
            level.artefacts.push_back(KFbxVector4(spot[0], spot[1], spot[2], i));
        }
        level.createNotifyBox(kFarAway, 1, 5, 1, 0, "Blocker", 2);
        level.createNotifyBox(kFarAway, 1, 5, 1, 0, "Ausgang", 2);
    });
    level.artefactCount = 50;
    makeBall(0, 10, 0);
    // The last one made, which a search from the front would reach only after all the others.
    info("Artefakt49").touched = true;
    // Made after the set-up, so only the frame's own calls are counted.
    const WalkCountingScene counting;
    bool collected = false;
    quietly([&] { collected = level.update(); });
    // The update must find the marked artefact, report it and release its actor, which the lookup
    // further down confirms.
    EXPECT_TRUE(collected);
    EXPECT_FALSE(level.hasFallen());
    EXPECT_FALSE(level.reachedExit());
    level.freezeSphere();
    EXPECT_EQ(level.findActor("Artefakt49"), nullptr);
    EXPECT_EQ(counting.walks(), 0);
}

TEST_F(Registry, RemovingAnUnknownNameReleasesNothingAndStillLogs) {
    makeNamedBoxes();
    const NxU32 before = physicsScene->getNbActors();
    // The line is written whether or not an actor was found, so it is no proof of a release.
    EXPECT_EQ(output([&] { level.removeActor("Blocker"); }), "remove actor: Blocker\n");
    EXPECT_EQ(physicsScene->getNbActors(), before);
}

TEST_F(Registry, RemovingAllLogsEachActorInSceneOrderAndKeepsOnlyTheFallTrigger) {
    makeNamedBoxes();
    makeBall(0, 10, 0);
    // Every actor gets its line in the order of creation, the ball last because it was made last;
    // the fall trigger gets none.
    EXPECT_EQ(output([&] { level.removeAllActors(); }),
              "remove actor: GroundPlane1\n"
              "remove actor: GroundPlane12\n"
              "remove actor: Mauer1\n"
              "remove actor: Mauer1\n"
              "remove actor: \n"
              "remove actor: Sphere\n");
    ASSERT_EQ(physicsScene->getNbActors(), 1u);
    EXPECT_EQ(recordOf(*physicsScene->getActors()[0]).name, "Absturz");
}

TEST_F(Registry, RemovingAllWithOnlyTheFallTriggerDoesNothing) {
    EXPECT_EQ(output([&] { level.removeAllActors(); }), "");
    EXPECT_EQ(physicsScene->getNbActors(), 1u);
}

TEST_F(NoSceneFixture, TheRegistryFindsAndReleasesNothingButStillLogsASingleRemoval) {
    EXPECT_EQ(level.findActor("Absturz"), nullptr);
    ::testing::internal::CaptureStdout();
    // Releasing all logs one line per actor found and so writes nothing here, while the single
    // removal logs the name it was given.
    level.removeAllActors();
    level.removeActor("Sphere");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "remove actor: Sphere\n");
}

}  // namespace
