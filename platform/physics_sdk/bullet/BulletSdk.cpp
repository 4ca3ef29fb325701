// The process's one SDK: it owns the scenes it creates, for the whole run.
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics_sdk/NxPhysicsSDK.h"
#include "platform/physics_sdk/bullet/BulletScene.h"
#include "platform/physics_sdk/bullet/SurfaceCombine.h"

namespace {

// A slow body falls asleep after this many seconds (the SDK's 20 steps of 0.02 s).
constexpr btScalar kSecondsBeforeSleep = 20.0f * 0.02f;

bool usable(const NxSceneDesc& desc) {
    return desc.gravity.isFinite() && std::isfinite(desc.maxTimestep) && desc.maxTimestep > 0 &&
           desc.maxIter > 0;
}

class BulletSdk final : public NxPhysicsSDK {
  public:
    BulletSdk() {
        installAveragingCombine();
        gDeactivationTime = kSecondsBeforeSleep;
    }

    NxScene* createScene(const NxSceneDesc& desc) override {
        if (!usable(desc))
            return nullptr;
        scenes_.push_back(std::make_unique<BulletScene>(desc));
        return scenes_.back().get();
    }

  private:
    std::vector<std::unique_ptr<BulletScene>> scenes_;
};

bool isVersion27(NxU32 version) {
    return (version >> 16) == (NX_PHYSICS_SDK_VERSION >> 16);
}

}  // namespace

NxPhysicsSDK* NxCreatePhysicsSDK(NxU32 sdkVersion, NxUserAllocator*, NxUserOutputStream*,
                                 const NxPhysicsSDKDesc&, NxSDKCreateError* errorCode) {
    bool known = isVersion27(sdkVersion);
    if (errorCode)
        *errorCode = known ? NXCE_NO_ERROR : NXCE_WRONG_VERSION;
    if (!known)
        return nullptr;
    // Never destroyed: the scenes and their actors stay valid to the very end of the
    // run, whatever the order in which other globals go.
    static BulletSdk* const sdk = new BulletSdk;
    return sdk;
}
