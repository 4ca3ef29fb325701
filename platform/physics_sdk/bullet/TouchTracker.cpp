/*
 * Turns Bullet's contact manifolds into start-of-touch events. Each sub-step builds the set of
 * touching pairs afresh, queues reportable ones absent from the previous set, then replaces that
 * set.
 */
#include "platform/physics_sdk/bullet/TouchTracker.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <functional>

#include "platform/physics_sdk/bullet/BulletActor.h"

// One key for both orders of a pair; std::less orders even unrelated pointers, which a plain <
// does not guarantee.
TouchTracker::ActorPair TouchTracker::key(const NxActor* a, const NxActor* b) {
    return std::less<const NxActor*>()(a, b) ? ActorPair(a, b) : ActorPair(b, a);
}

void TouchTracker::afterSubStep(btDispatcher& dispatcher, const Reportable& reportable) {
    std::set<ActorPair> now;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        // A manifold can outlive its contact points while the bounding boxes still overlap.
        if (manifold->getNumContacts() == 0)
            continue;
        NxActor* first = &BulletActor::of(*manifold->getBody0());
        NxActor* second = &BulletActor::of(*manifold->getBody1());
        ActorPair pair = key(first, second);
        // The insert comes first so that unreportable pairs are remembered too, and a second
        // manifold of the same pair queues nothing.
        bool isNew = now.insert(pair).second && touching_.count(pair) == 0;
        if (isNew && reportable(*first, *second))
            started_.push_back(NxContactPair{{first, second}});
    }
    touching_.swap(now);
}

std::vector<NxContactPair> TouchTracker::takeStartedTouches() {
    std::vector<NxContactPair> started;
    started.swap(started_);
    return started;
}

void TouchTracker::forget(const NxActor* actor) {
    for (auto it = touching_.begin(); it != touching_.end();) {
        it = (it->first == actor || it->second == actor) ? touching_.erase(it) : std::next(it);
    }
}
