// Start-touch detection: after every sub-step, the actor pairs whose contact
// manifolds hold a point are compared with those of the sub-step before; a pair that
// is new and reportable is queued until the step is over.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "platform/physics_sdk/NxUserContactReport.h"

class TouchTracker {
  public:
    using Reportable = std::function<bool(const NxActor&, const NxActor&)>;

    void afterSubStep(btDispatcher& dispatcher, const Reportable& reportable);
    // The pairs that started to touch since the last call, in the order found.
    std::vector<NxContactPair> takeStartedTouches();
    // The actor leaves the scene: its pairs are no longer touching.
    void forget(const NxActor* actor);

  private:
    using ActorPair = std::pair<const NxActor*, const NxActor*>;
    static ActorPair key(const NxActor* a, const NxActor* b);

    std::set<ActorPair> touching_;
    std::vector<NxContactPair> started_;
};
