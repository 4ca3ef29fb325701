// What the physics SDK layer is asked to build: the SDK, a scene, an actor with its
// one shape, and an optional body that makes the actor dynamic.
//
// Each descriptor starts with the layer's defaults; a caller sets what it needs.
#pragma once

#include <vector>

#include "platform/physics_sdk/NxFoundation.h"

using NxMaterialIndex = NxU16;

// Nothing of the SDK is tunable; the descriptor exists so that creation reads as usual.
struct NxPhysicsSDKDesc {};

struct NxSceneDesc {
    NxVec3 gravity;
    // Fixed sub-steps of maxTimestep seconds, at most maxIter of them per simulate.
    NxReal maxTimestep = 1.0f / 60.0f;
    NxU32 maxIter = 8;
};

enum NxShapeType { NX_SHAPE_SPHERE, NX_SHAPE_BOX, NX_SHAPE_CAPSULE };

// A shape sits at its actor's origin with the actor's orientation.
struct NxShapeDesc {
    const NxShapeType type;
    NxReal density = 1.0f;
    NxMaterialIndex materialIndex = 0;

  protected:
    explicit NxShapeDesc(NxShapeType type) : type(type) {}
};

struct NxBoxShapeDesc : NxShapeDesc {
    NxBoxShapeDesc() : NxShapeDesc(NX_SHAPE_BOX) {}
    NxVec3 dimensions;  // half-extents along x, y and z
};

struct NxSphereShapeDesc : NxShapeDesc {
    NxSphereShapeDesc() : NxShapeDesc(NX_SHAPE_SPHERE) {}
    NxReal radius = 1.0f;
};

// Along the actor's y axis; height is the distance between the centres of the caps.
struct NxCapsuleShapeDesc : NxShapeDesc {
    NxCapsuleShapeDesc() : NxShapeDesc(NX_SHAPE_CAPSULE) {}
    NxReal radius = 1.0f;
    NxReal height = 1.0f;
    NxU32 flags = 0;
};

struct NxBodyDesc {
    NxReal mass = 0;  // 0: the mass follows from the shape's volume and the densities
    NxVec3 linearVelocity;
    NxReal angularDamping = 0.05f;  // a rate per second: spin decays as exp(-damping * t)
};

struct NxActorDesc {
    NxMat34 globalPose;
    const NxBodyDesc* body = nullptr;  // none: a static actor that only moves when set
    NxReal density = 0;                // above 0: used in place of the shape's density
    std::vector<const NxShapeDesc*> shapes;
};
