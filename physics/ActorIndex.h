// The game's actors by name, so that a lookup does not walk the scene's actors.
//
// Each name keeps its actors in the order they were entered. Actors are entered as they
// are created and the scene lists its actors in creation order, so the first actor of a
// name here is the first of that name in the scene. Names may repeat; releasing one
// actor of a name leaves the others in their order.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

class NxActor;

class ActorIndex {
  public:
    void enter(const std::string& name, NxActor& actor);
    void leave(const std::string& name, const NxActor& actor);
    // The first actor entered under the name and not left, or none.
    NxActor* first(const std::string& name) const;

  private:
    std::unordered_map<std::string, std::vector<NxActor*>> actorsByName_;
};
