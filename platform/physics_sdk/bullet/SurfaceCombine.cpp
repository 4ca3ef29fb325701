/*
 * Replaces Bullet's process-wide combine callbacks with averages of the two bodies' materials,
 * which are reached through each body's BulletActor.
 */
#include "platform/physics_sdk/bullet/SurfaceCombine.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "platform/physics_sdk/bullet/BulletActor.h"

namespace {

const NxMaterial& materialOf(const btCollisionObject* body) {
    return BulletActor::of(*body).material();
}

// Dynamic friction stands for the whole contact: 0.2 against 0.6 gives 0.4, and static friction
// takes no part.
btScalar averageFriction(const btCollisionObject* body0, const btCollisionObject* body1) {
    return 0.5f * (materialOf(body0).getDynamicFriction() + materialOf(body1).getDynamicFriction());
}

btScalar averageRestitution(const btCollisionObject* body0, const btCollisionObject* body1) {
    return 0.5f * (materialOf(body0).getRestitution() + materialOf(body1).getRestitution());
}

}  // namespace

void installAveragingCombine() {
    gCalculateCombinedFrictionCallback = averageFriction;
    gCalculateCombinedRestitutionCallback = averageRestitution;
}
