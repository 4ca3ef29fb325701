// What the game loop asks of the physics world each tick.
#include "level/Level.h"
#include "physics/ActorNames.h"
#include "physics/ActorRecord.h"
#include "platform/physics_sdk/NxPhysics.h"

// The mark stays set until resetSphere clears it.
bool Level::hasFallen() {
    NxActor* fallTrigger = findActor(kFallTriggerName);
    return fallTrigger && recordOf(*fallTrigger).touched;
}

// While artefacts remain, update clears the exit's mark every frame, so an early touch does not
// count once the last one is collected.
bool Level::reachedExit() {
    NxActor* exit = findActor(kExitName);
    return exit && recordOf(*exit).touched && artefactCount == 0;
}

void Level::freezeSphere() {
    if (NxActor* ball = findActor(kBallName))
        ball->putToSleep();
}

void Level::setTimeStep(double dt) {
    timeStep = static_cast<float>(dt);
}
