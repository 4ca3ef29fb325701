// What the physics scene holds, as the level tests look at it: actor names and groups in
// the scene's order, and a fresh scene holding only the fall trigger.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "level/Level.h"
#include "physics/ActorInfo.h"
#include "physics/PhysicsWorld.h"
#include "platform/physics_sdk/NxPhysics.h"

inline std::vector<std::string> actorNames() {
    std::vector<std::string> names;
    NxActor** actors = physicsScene->getActors();
    for (NxU32 i = 0; i < physicsScene->getNbActors(); ++i) {
        names.push_back(static_cast<ActorInfo*>(actors[i]->userData)->name);
    }
    return names;
}

inline ActorInfo& infoOf(NxActor* actor) {
    return *static_cast<ActorInfo*>(actor->userData);
}

// Releases the actors of earlier tests; only "Absturz" stays, as before a level load.
inline void clearScene(Level& level) {
    testing::internal::CaptureStdout();
    level.removeAllActors();
    testing::internal::GetCapturedStdout();
}

inline NxVec3 positionOf(Level& level, const std::string& name) {
    return level.findActor(name)->getGlobalPosition();
}
