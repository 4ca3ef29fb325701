// The contact report: the scene tells it when two actors start to touch.
#pragma once

#include "platform/physics_sdk/NxFoundation.h"

class NxActor;

enum NxContactPairFlag : NxU32 {
    NX_NOTIFY_ON_START_TOUCH = 2,
};

struct NxContactPair {
    NxActor* actors[2];
};

class NxUserContactReport {
  public:
    virtual void onContactNotify(NxContactPair& pair, NxU32 events) = 0;
    virtual ~NxUserContactReport() = default;
};
