// One actor on Bullet: a rigid body of mass 0 (static) or a dynamic body, with its
// one shape, its group, and the scene's material for friction and restitution.
#pragma once

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>

#include "platform/physics_sdk/NxActor.h"
#include "platform/physics_sdk/NxDescriptors.h"
#include "platform/physics_sdk/NxMaterial.h"
#include "platform/physics_sdk/bullet/BulletShape.h"

class BulletActor final : public NxActor {
  public:
    // The actor, added to the world; none when the descriptor is unusable.
    static std::unique_ptr<BulletActor> create(const NxActorDesc& desc,
                                               btDiscreteDynamicsWorld& world,
                                               const NxMaterial& material);
    ~BulletActor();
    BulletActor(const BulletActor&) = delete;
    BulletActor& operator=(const BulletActor&) = delete;

    // The actor that owns a body of the world.
    static BulletActor& of(const btCollisionObject& body);

    void setGroup(NxActorGroup group) override { group_ = group; }
    NxActorGroup getGroup() const override { return group_; }
    void setMass(NxReal mass) override;
    NxReal getMass() const override;
    bool isDynamic() const override { return dynamic_; }

    NxVec3 getGlobalPosition() const override;
    void setGlobalPosition(const NxVec3& position) override;
    NxMat33 getGlobalOrientation() const override;
    void setGlobalOrientation(const NxMat33& orientation) override;
    NxMat34 getGlobalPose() const override;
    NxVec3 getLinearVelocity() const override;

    void wakeUp(NxReal wakeCounterValue = NX_SLEEP_INTERVAL) override;
    void putToSleep() override;
    bool isSleeping() const override;

    NxU32 getNbShapes() const override { return 1; }
    NxShape* const* getShapes() const override { return shapes_; }

    const NxMaterial& material() const { return material_; }
    // Keeps a dynamic actor's spin within the SDK's limit.
    void limitAngularSpeed();

  private:
    BulletActor(std::unique_ptr<BulletShape> shape, bool dynamic, btDiscreteDynamicsWorld& world,
                const NxMaterial& material);
    void makeBody(const NxActorDesc& desc, NxReal mass);
    void teleport(const btTransform& transform);

    std::unique_ptr<BulletShape> shape_;
    NxShape* shapes_[1];
    bool dynamic_;
    btDiscreteDynamicsWorld& world_;
    const NxMaterial& material_;
    std::unique_ptr<btRigidBody> body_;
    NxActorGroup group_ = 0;
    NxReal staticMass_ = 0;
};
