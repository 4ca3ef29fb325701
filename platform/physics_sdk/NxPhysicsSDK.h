// The SDK object and the one function called by name to get it.
#pragma once

#include "platform/physics_sdk/NxDescriptors.h"

class NxScene;
class NxUserAllocator;
class NxUserOutputStream;

constexpr NxU32 NX_PHYSICS_SDK_VERSION = 0x02070000;

enum NxSDKCreateError { NXCE_NO_ERROR = 0, NXCE_WRONG_VERSION = 1 };

class NxPhysicsSDK {
  public:
    // None when the descriptor is unusable (gravity not finite, no positive sub-step).
    virtual NxScene* createScene(const NxSceneDesc& desc) = 0;

  protected:
    ~NxPhysicsSDK() = default;
};

// The process's one SDK, or none when the version is not 2.7. Allocator and output
// stream are not used: the layer allocates for itself and writes nothing.
NxPhysicsSDK* NxCreatePhysicsSDK(NxU32 sdkVersion, NxUserAllocator* allocator = nullptr,
                                 NxUserOutputStream* outputStream = nullptr,
                                 const NxPhysicsSDKDesc& desc = NxPhysicsSDKDesc(),
                                 NxSDKCreateError* errorCode = nullptr);
