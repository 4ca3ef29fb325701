// The one shape of an actor, as built: its kind and its sizes.
#pragma once

#include "platform/physics_sdk/NxDescriptors.h"

class NxShape {
  public:
    virtual NxShapeType getType() const = 0;
    virtual NxVec3 getDimensions() const = 0;  // a box's half-extents; zero for others
    virtual NxReal getRadius() const = 0;      // a sphere's or capsule's; zero for a box
    virtual NxReal getHeight() const = 0;      // a capsule's; zero for others

  protected:
    ~NxShape() = default;
};
