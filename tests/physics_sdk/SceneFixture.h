// A fresh scene of the game's settings for each test, with helpers to fill and step it.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/physics_sdk/NxPhysics.h"

class SceneFixture : public ::testing::Test {
  protected:
    static constexpr float kGravity = 9.0f;
    static constexpr float kSubStep = 1.0f / 60.0f;

    void SetUp() override {
        NxPhysicsSDK* sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION);
        ASSERT_NE(sdk, nullptr);
        NxSceneDesc desc;
        desc.gravity = NxVec3(0, -kGravity, 0);
        scene = sdk->createScene(desc);
        ASSERT_NE(scene, nullptr);
    }

    NxActor* box(NxVec3 centre, NxVec3 halfExtents, NxActorGroup group = 0) {
        NxBoxShapeDesc shape;
        shape.dimensions = halfExtents;
        return add(centre, shape, nullptr, group);
    }

    NxActor* ball(NxVec3 centre, float radius = 0.23f, NxVec3 velocity = NxVec3()) {
        NxSphereShapeDesc shape;
        shape.radius = radius;
        NxBodyDesc body;
        body.linearVelocity = velocity;
        body.angularDamping = 0.5f;
        return add(centre, shape, &body, 1);
    }

    NxActor* add(NxVec3 centre, const NxShapeDesc& shape, const NxBodyDesc* body,
                 NxActorGroup group) {
        NxActorDesc desc;
        desc.globalPose.t = centre;
        desc.body = body;
        desc.shapes.push_back(&shape);
        NxActor* actor = scene->createActor(desc);
        if (actor)
            actor->setGroup(group);
        return actor;
    }

    // Steps the scene as the game does: one simulate and one fetch per frame.
    void run(float seconds, float frame = 1.0f / 30.0f) {
        for (float t = 0; t < seconds; t += frame) {
            scene->simulate(frame);
            scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
        }
    }

    NxScene* scene = nullptr;
};

// Counts the start-touch reports it gets, with the pairs and events.
class CountingReport : public NxUserContactReport {
  public:
    void onContactNotify(NxContactPair& pair, NxU32 events) override {
        pairs.push_back(pair);
        eventFlags.push_back(events);
    }
    std::vector<NxContactPair> pairs;
    std::vector<NxU32> eventFlags;
};
