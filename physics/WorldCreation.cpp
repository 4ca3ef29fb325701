// The run's one physics world: the SDK, the scene, its material and the fall trigger.
#include "engine/Exception.h"
#include "level/Level.h"
#include "physics/ActorNames.h"
#include "physics/PhysicsWorld.h"
#include "platform/physics_sdk/NxPhysics.h"

namespace {

NxSceneDesc sceneSettings() {
    NxSceneDesc desc;
    desc.gravity = NxVec3(0, -9.0f, 0);
    desc.maxTimestep = 1.0f / 60.0f;
    desc.maxIter = 8;
    return desc;
}

void setDefaultMaterial(NxMaterial& material) {
    material.setRestitution(0.0f);
    material.setStaticFriction(0.5f);
    material.setDynamicFriction(0.5f);
}

}  // namespace

// Only the first call of the run creates anything. A failure is not fatal: the game
// runs on without a world, and every physics operation then does nothing.
void Level::initPhysics() {
    if (physicsSdk)
        return;
    try {
        physicsSdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, nullptr, nullptr,
                                        NxPhysicsSDKDesc(), nullptr);
        if (!physicsSdk)
            throw Exception("Could not load PhysX-SDK");
        physicsScene = physicsSdk->createScene(sceneSettings());
        if (!physicsScene)
            throw Exception("Can't create scene!");
        setDefaultMaterial(*physicsScene->getMaterialFromIndex(0));
        const float fallTriggerCentre[3] = {0.0f, -8.0f, 0.0f};
        createBox(fallTriggerCentre, 100.0f, 0.0001f, 100.0f, kFallTriggerName, 3);
    } catch (const Exception&) {
    }
}
