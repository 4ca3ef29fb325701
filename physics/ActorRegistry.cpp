// Finding and releasing the game's actors by name.
#include <iostream>
#include <vector>

#include "level/Level.h"
#include "physics/ActorNames.h"
#include "physics/ActorRecord.h"
#include "physics/PhysicsWorld.h"
#include "platform/physics_sdk/NxPhysics.h"

// By the records' names, not by a walk of the scene: the rules look up every artefact
// in every frame.
NxActor* Level::findActor(std::string name) {
    if (!physicsScene)
        return nullptr;
    return firstActorNamed(name);
}

void Level::removeActor(std::string name) {
    if (NxActor* actor = findActor(name))
        releaseWithRecord(*actor);
    std::cout << "remove actor: " << name << '\n';
}

// The fall trigger stays for the whole run.
void Level::removeAllActors() {
    if (!physicsScene)
        return;
    NxActor** first = physicsScene->getActors();
    const std::vector<NxActor*> actors(first, first + physicsScene->getNbActors());
    for (NxActor* actor : actors) {
        const std::string& name = recordOf(*actor).name;
        if (name == kFallTriggerName)
            continue;
        std::cout << "remove actor: " << name << '\n';
        releaseWithRecord(*actor);
    }
}
