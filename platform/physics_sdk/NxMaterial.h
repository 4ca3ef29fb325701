// A scene's surface material. Only one friction value acts: the dynamic friction.
#pragma once

#include "platform/physics_sdk/NxFoundation.h"

class NxMaterial {
  public:
    virtual void setRestitution(NxReal restitution) = 0;
    virtual void setStaticFriction(NxReal friction) = 0;
    virtual void setDynamicFriction(NxReal friction) = 0;
    virtual NxReal getRestitution() const = 0;
    virtual NxReal getStaticFriction() const = 0;
    virtual NxReal getDynamicFriction() const = 0;

  protected:
    ~NxMaterial() = default;
};
