// The four factories that make every actor of the game: static boxes and capsules,
// boxes flagged for touch reports, and the ball.
#include <iostream>

#include "level/Level.h"
#include "physics/ActorRecord.h"
#include "physics/PhysicsWorld.h"
#include "platform/physics_sdk/NxPhysics.h"

namespace {

// Contact reports are asked for between this group and a partner's group, so the ball must be in
// it for any touch to be marked.
constexpr NxActorGroup kBallGroup = 1;

// The description keeps only the shape's address, so the shape must live until createActor has
// run. With no body set, the actor is static.
NxActorDesc actorAt(const float* position, const NxShapeDesc& shape, float density) {
    NxActorDesc desc;
    desc.globalPose.t = NxVec3(position[0], position[1], position[2]);
    desc.density = density;
    desc.shapes.push_back(&shape);
    return desc;
}

// Material 0 is the one whose friction and restitution initPhysics sets.
void withDefaultMaterial(NxShapeDesc& shape) {
    shape.density = 1.0f;
    shape.materialIndex = 0;
}

void announce(const std::string& name) {
    std::cout << "new actor: " << name << '\n';
}

// Groups above 1 are the ball's partners: their start of touch with it is reported.
void createStaticActor(const float* position, NxShapeDesc& shape, const std::string& name,
                       int group) {
    withDefaultMaterial(shape);
    NxActor* actor = physicsScene->createActor(actorAt(position, shape, 1.0f));
    if (!actor)
        return;
    // The record must be there before anything looks at the actor, since recordOf follows userData
    // without a check. It also enters the name for findActor.
    attachRecord(*actor, name);
    if (group > 1) {
        actor->setGroup(static_cast<NxActorGroup>(group));
        actor->setMass(100.0f);
        physicsScene->setActorGroupPairFlags(kBallGroup, static_cast<NxActorGroup>(group),
                                             NX_NOTIFY_ON_START_TOUCH);
    }
    announce(name);
}

}  // namespace

void Level::createBox(const float* position, float sx, float sy, float sz, std::string name,
                      int group) {
    if (!physicsScene)
        return;
    NxBoxShapeDesc box;
    // The SDK takes half extents: 100 along x gives a box 200 wide.
    box.dimensions = NxVec3(sx, sy, sz);
    createStaticActor(position, box, name, group);
}

void Level::createCapsule(const float* position, double radius, double height, int,
                          std::string name, int group) {
    if (!physicsScene)
        return;
    NxCapsuleShapeDesc capsule;
    capsule.radius = static_cast<float>(radius);
    // The height is the distance between the centres of the round ends, so radius 1.8 with height
    // 5.0 stands 8.6 tall in all.
    capsule.height = static_cast<float>(height);
    capsule.flags = 0;
    createStaticActor(position, capsule, name, group);
}

void Level::createNotifyBox(const float* position, float sx, float sy, float sz, int,
                            std::string name, int group) {
    if (!physicsScene)
        return;
    createBox(position, sx, sy, sz, name, group);
    // createBox asks for this pair only for groups above 1; here it is asked for whatever the
    // group.
    physicsScene->setActorGroupPairFlags(kBallGroup, static_cast<NxActorGroup>(group),
                                         NX_NOTIFY_ON_START_TOUCH);
}

// Lookups return the oldest actor of a name, so resetSphere removes the old ball before it calls
// this.
void Level::createSphere(const float* position, float size, const float* velocity,
                         std::string name) {
    if (!physicsScene)
        return;
    NxBodyDesc body;
    body.angularDamping = 0.5f;
    if (velocity)
        body.linearVelocity = NxVec3(velocity[0], velocity[1], velocity[2]);
    NxSphereShapeDesc sphere;
    // A size of 10 gives a radius of 1.
    sphere.radius = size * 0.1f;
    withDefaultMaterial(sphere);
    NxActorDesc desc = actorAt(position, sphere, 0.5f);
    // The body makes the ball dynamic, and like the shape it is passed by address. Without a given
    // velocity it starts at rest.
    desc.body = &body;
    NxActor* actor = physicsScene->createActor(desc);
    if (!actor)
        return;
    attachRecord(*actor, name);
    // Replaces the mass worked out from the density.
    actor->setMass(10.0f);
    actor->setGroup(kBallGroup);
    announce(name);
}
