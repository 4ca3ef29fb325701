// A scene's material 0: plain values, read at every contact (see SurfaceCombine.h).
#pragma once

#include "platform/physics_sdk/NxMaterial.h"

class DefaultMaterial final : public NxMaterial {
  public:
    void setRestitution(NxReal restitution) override { restitution_ = restitution; }
    void setStaticFriction(NxReal friction) override { staticFriction_ = friction; }
    void setDynamicFriction(NxReal friction) override { dynamicFriction_ = friction; }
    NxReal getRestitution() const override { return restitution_; }
    NxReal getStaticFriction() const override { return staticFriction_; }
    NxReal getDynamicFriction() const override { return dynamicFriction_; }

  private:
    // Averaged against a material of 0.6, this default gives 0.3.
    NxReal restitution_ = 0;
    // Stored and returned, but the averaging in SurfaceCombine.cpp reads the dynamic value
    // instead.
    NxReal staticFriction_ = 0.5f;
    // Two default surfaces average to 0.5, where multiplying would give 0.25.
    NxReal dynamicFriction_ = 0.5f;
};
