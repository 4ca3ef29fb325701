// An actor's ActorInfo: given at creation, reached through userData, and released
// together with the actor. While it has its record, the actor can be found by the
// record's name without walking the scene; actors made or released past these
// functions are not found that way.
#pragma once

#include <string>

#include "physics/ActorInfo.h"

class NxActor;

ActorInfo& recordOf(NxActor& actor);
void attachRecord(NxActor& actor, const std::string& name);
// Releases the actor from the scene and its record with it.
void releaseWithRecord(NxActor& actor);
// The first actor in the scene's order whose record has this name, or none.
NxActor* firstActorNamed(const std::string& name);
