// An actor's ActorInfo: given at creation, reached through userData, and released
// together with the actor.
#pragma once

#include <string>

#include "physics/ActorInfo.h"

class NxActor;

ActorInfo& recordOf(NxActor& actor);
void attachRecord(NxActor& actor, const std::string& name);
// Releases the actor from the scene and its record with it.
void releaseWithRecord(NxActor& actor);
