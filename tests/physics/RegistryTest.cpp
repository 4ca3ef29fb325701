// Finding actors by their exact names and releasing them, with the console lines.
#include <string>

#include "tests/physics/WorldFixture.h"

namespace {

class Registry : public WorldFixture {
  protected:
    // Actors told apart by their x position: the i-th made stands at x = i + 1.
    void makeNamedBoxes() {
        const char* names[] = {"GroundPlane1", "GroundPlane12", "Mauer1", "Mauer1", ""};
        float x = 1;
        for (const char* name : names) {
            const float centre[3] = {x++, 0, 0};
            quietly([&] { level.createBox(centre, 1, 1, 1, name, 0); });
        }
    }
};

struct LookupCase {
    const char* name;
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

INSTANTIATE_TEST_SUITE_P(Names, Lookup,
                         ::testing::Values(LookupCase{"GroundPlane1", 1},
                                           LookupCase{"GroundPlane12", 2}, LookupCase{"Mauer1", 3},
                                           LookupCase{"", 5}, LookupCase{"groundplane1", 0},
                                           LookupCase{"GroundPlane", 0},
                                           LookupCase{"GroundPlane1 ", 0},
                                           LookupCase{"Mauer2", 0}));

TEST_F(Registry, TheFallTriggerIsTheFirstActorOfTheWorld) {
    ASSERT_GE(physicsScene->getNbActors(), 1u);
    EXPECT_EQ(physicsScene->getActors()[0], level.findActor("Absturz"));
}

TEST_F(Registry, RemovingTheBallReleasesItThenLogs) {
    makeBall(0, 10, 0);
    const NxU32 before = physicsScene->getNbActors();
    EXPECT_EQ(output([&] { level.removeActor("Sphere"); }), "remove actor: Sphere\n");
    EXPECT_EQ(ball(), nullptr);
    EXPECT_EQ(physicsScene->getNbActors(), before - 1);
    makeBall(0, 10, 0);
    EXPECT_NE(ball(), nullptr);
}

TEST_F(Registry, RemovingADuplicateNameReleasesOnlyTheFirst) {
    makeNamedBoxes();
    quietly([&] { level.removeActor("Mauer1"); });
    ASSERT_NE(level.findActor("Mauer1"), nullptr);
    EXPECT_EQ(level.findActor("Mauer1")->getGlobalPosition().x, 4.0f);
}

TEST_F(Registry, RemovingAnUnknownNameReleasesNothingAndStillLogs) {
    makeNamedBoxes();
    const NxU32 before = physicsScene->getNbActors();
    EXPECT_EQ(output([&] { level.removeActor("Blocker"); }), "remove actor: Blocker\n");
    EXPECT_EQ(physicsScene->getNbActors(), before);
}

TEST_F(Registry, RemovingAllLogsEachActorInSceneOrderAndKeepsOnlyTheFallTrigger) {
    makeNamedBoxes();
    makeBall(0, 10, 0);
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
    level.removeAllActors();
    level.removeActor("Sphere");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "remove actor: Sphere\n");
}

}  // namespace
