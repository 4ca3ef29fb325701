// One actor shape on Bullet: a box with a small margin, a sphere, or a capsule along y.
#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

#include "platform/physics_sdk/NxShape.h"

class BulletShape final : public NxShape {
  public:
    // None when the sizes are negative or not finite, or a radius is not positive.
    static std::unique_ptr<BulletShape> create(const NxShapeDesc& desc);

    NxShapeType getType() const override { return type_; }
    NxVec3 getDimensions() const override;
    NxReal getRadius() const override;
    NxReal getHeight() const override;

    btCollisionShape& collisionShape() const { return *shape_; }
    NxReal volume() const;
    NxReal boundingRadius() const;

  private:
    BulletShape(NxShapeType type, std::unique_ptr<btCollisionShape> shape);

    NxShapeType type_;
    std::unique_ptr<btCollisionShape> shape_;
};
