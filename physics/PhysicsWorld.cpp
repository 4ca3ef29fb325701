/*
 * Holds the world's shared pointers, null until initPhysics fills them, and the one report object.
 */
#include "physics/PhysicsWorld.h"

#include "physics/PhyReporter.h"
#include "platform/physics_sdk/NxPhysics.h"

NxPhysicsSDK* physicsSdk = nullptr;
NxScene* physicsScene = nullptr;
PhyReporter phyReporter;

void registerContactReport() {
    if (physicsScene)
        physicsScene->setUserContactReport(&phyReporter);
}
