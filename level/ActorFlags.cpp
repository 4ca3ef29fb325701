/*
 * Both functions look the actor up by name afresh on each call and work on the ActorInfo its
 * userData points to.
 */
#include "level/ActorFlags.h"

#include "level/Level.h"
#include "physics/ActorInfo.h"
#include "platform/physics_sdk/NxPhysics.h"

namespace {

ActorInfo* infoOf(Level& level, const std::string& actorName) {
    NxActor* actor = level.findActor(actorName);
    // Null stands for a missing actor as well as missing userData.
    return actor ? static_cast<ActorInfo*>(actor->userData) : nullptr;
}

}  // namespace

bool isTouched(Level& level, const std::string& actorName) {
    const ActorInfo* info = infoOf(level, actorName);
    return info && info->touched;
}

void clearTouched(Level& level, const std::string& actorName) {
    if (ActorInfo* info = infoOf(level, actorName))
        info->touched = false;
}
