// The run's one physics world, brought back before and after each test to what the
// game has between two levels: the fall trigger alone, untouched, no step pending,
// the contact report registered, and only the fall trigger's group pair flagged.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "level/Level.h"
#include "physics/ActorRecord.h"
#include "physics/PhysicsWorld.h"
#include "platform/physics_sdk/NxPhysics.h"

class WorldFixture : public ::testing::Test {
  protected:
    // The groups whose pairing with the ball the tests look at.
    static constexpr NxActorGroup kGroups[] = {0, 1, 2, 5};

    void SetUp() override {
        ASSERT_NE(physicsScene, nullptr);
        restoreWorld();
        level.setTimeStep(1.0 / 60.0);
    }
    void TearDown() override { restoreWorld(); }

    void restoreWorld() {
        quietly([this] { level.removeAllActors(); });
        physicsScene->fetchResults(NX_RIGID_BODY_FINISHED, true);
        registerContactReport();
        for (NxActorGroup group : kGroups)
            physicsScene->setActorGroupPairFlags(1, group, 0);
        physicsScene->setActorGroupPairFlags(1, 3, NX_NOTIFY_ON_START_TOUCH);
        if (NxActor* fallTrigger = level.findActor("Absturz"))
            recordOf(*fallTrigger).touched = false;
    }

    // What the action writes on standard output.
    static std::string output(const std::function<void()>& action) {
        ::testing::internal::CaptureStdout();
        action();
        return ::testing::internal::GetCapturedStdout();
    }
    static void quietly(const std::function<void()>& action) { output(action); }

    // The record of the named actor; the test fails when there is none.
    ActorInfo& info(const std::string& name) {
        NxActor* actor = level.findActor(name);
        if (!actor) {
            ADD_FAILURE() << "no actor " << name;
            static ActorInfo missing;
            return missing;
        }
        return recordOf(*actor);
    }

    NxActor* ball() { return level.findActor("Sphere"); }

    // Frames as the game steps them: one simulate and one fetch each.
    void frames(
        float seconds, const std::function<void()>& afterEach = [] {}) {
        const float frame = 1.0f / 30.0f;
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5f); ++i) {
            physicsScene->simulate(frame);
            physicsScene->flushStream();
            physicsScene->fetchResults(NX_RIGID_BODY_FINISHED, true);
            afterEach();
        }
    }

    // Frames, counting how often the named actor is newly marked touched.
    int marksDuring(float seconds, const std::string& name) {
        int marks = 0;
        frames(seconds, [&] {
            ActorInfo& record = info(name);
            if (record.touched)
                ++marks;
            record.touched = false;
        });
        return marks;
    }

    void makeFloor(float x, float y, float z, float halfX, float halfZ,
                   const std::string& name = "GroundPlane1") {
        const float centre[3] = {x, y, z};
        quietly([&] { level.createBox(centre, halfX, 0.5f, halfZ, name, 0); });
    }
    void makeBall(float x, float y, float z, const float* velocity = nullptr) {
        const float centre[3] = {x, y, z};
        quietly([&] { level.createSphere(centre, 2.3f, velocity, "Sphere"); });
    }

    Level level;
};

// The same, with the scene taken away for the test: the game after a failed creation.
class NoSceneFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = physicsScene;
        physicsScene = nullptr;
    }
    void TearDown() override { physicsScene = saved; }

    Level level;
    NxScene* saved = nullptr;
};
