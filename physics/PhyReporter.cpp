#include "physics/PhyReporter.h"

#include "physics/ActorRecord.h"
#include "platform/physics_sdk/NxPhysics.h"

// The ball is alone in group 1, and its partners are in groups 2 and 3, so the actor
// marked is the ball's partner whichever way round the pair comes.
void PhyReporter::onContactNotify(NxContactPair& pair, NxU32) {
    NxActor* marked = pair.actors[0];
    if (pair.actors[0]->getGroup() <= 1 && pair.actors[1]->getGroup() > 1)
        marked = pair.actors[1];
    recordOf(*marked).touched = true;
}
