#include "physics/ActorRecord.h"

#include "physics/PhysicsWorld.h"
#include "platform/physics_sdk/NxPhysics.h"

ActorInfo& recordOf(NxActor& actor) {
    return *static_cast<ActorInfo*>(actor.userData);
}

void attachRecord(NxActor& actor, const std::string& name) {
    actor.userData = new ActorInfo(name);
}

void releaseWithRecord(NxActor& actor) {
    delete &recordOf(actor);
    physicsScene->releaseActor(actor);
}
