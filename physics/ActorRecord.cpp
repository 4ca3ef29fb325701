#include "physics/ActorRecord.h"

#include "physics/ActorIndex.h"
#include "physics/PhysicsWorld.h"
#include "platform/physics_sdk/NxPhysics.h"

namespace {

// The actors of the run's one scene by their records' names. Reached through a
// function so that it exists for the global level's world creation before main.
ActorIndex& actorsByName() {
    static ActorIndex index;
    return index;
}

}  // namespace

ActorInfo& recordOf(NxActor& actor) {
    return *static_cast<ActorInfo*>(actor.userData);
}

void attachRecord(NxActor& actor, const std::string& name) {
    actor.userData = new ActorInfo(name);
    actorsByName().enter(name, actor);
}

void releaseWithRecord(NxActor& actor) {
    actorsByName().leave(recordOf(actor).name, actor);
    delete &recordOf(actor);
    physicsScene->releaseActor(actor);
}

NxActor* firstActorNamed(const std::string& name) {
    return actorsByName().first(name);
}
