// An actor of a scene: static (no body) or dynamic, with one shape.
#pragma once

#include "platform/physics_sdk/NxFoundation.h"

class NxShape;

using NxActorGroup = NxU16;

// The wake counter that wakeUp uses unless told otherwise: 20 steps of 0.02 s.
constexpr NxReal NX_SLEEP_INTERVAL = 20.0f * 0.02f;

class NxActor {
  public:
    void* userData = nullptr;  // the caller's; the scene never reads or frees it

    virtual void setGroup(NxActorGroup group) = 0;
    virtual NxActorGroup getGroup() const = 0;
    // A static actor keeps the mass as a plain number; it stays static.
    virtual void setMass(NxReal mass) = 0;
    virtual NxReal getMass() const = 0;
    virtual bool isDynamic() const = 0;

    // Setting a pose moves the actor at once, without velocity (a teleport).
    virtual NxVec3 getGlobalPosition() const = 0;
    virtual void setGlobalPosition(const NxVec3& position) = 0;
    virtual NxMat33 getGlobalOrientation() const = 0;
    virtual void setGlobalOrientation(const NxMat33& orientation) = 0;
    virtual NxMat34 getGlobalPose() const = 0;
    virtual NxVec3 getLinearVelocity() const = 0;

    // A dynamic actor woken with counter c stays awake for at least c seconds.
    virtual void wakeUp(NxReal wakeCounterValue = NX_SLEEP_INTERVAL) = 0;
    // A dynamic actor put to sleep stops where it is, its velocities zero.
    virtual void putToSleep() = 0;
    virtual bool isSleeping() const = 0;

    virtual NxU32 getNbShapes() const = 0;
    virtual NxShape* const* getShapes() const = 0;

  protected:
    ~NxActor() = default;
};
