/*
 * Keeps a list of actor pointers per name, without owning the actors; entering appends, leaving
 * takes out that one pointer.
 */
#include "physics/ActorIndex.h"

#include <algorithm>

void ActorIndex::enter(const std::string& name, NxActor& actor) {
    actorsByName_[name].push_back(&actor);
}

// Linear only in the actors that share the name: the game's names are distinct.
void ActorIndex::leave(const std::string& name, const NxActor& actor) {
    const auto entry = actorsByName_.find(name);
    if (entry == actorsByName_.end())
        return;
    std::vector<NxActor*>& actors = entry->second;
    const auto found = std::find(actors.begin(), actors.end(), &actor);
    if (found != actors.end())
        actors.erase(found);
    // An entry never stays with an empty list, so first can take the front of any list it finds.
    if (actors.empty())
        actorsByName_.erase(entry);
}

NxActor* ActorIndex::first(const std::string& name) const {
    const auto entry = actorsByName_.find(name);
    return entry == actorsByName_.end() ? nullptr : entry->second.front();
}
