/*
 * Turns a shape descriptor into a Bullet collision shape and answers questions about size, volume
 * and bounds from that shape. Creation picks a maker by type and yields nothing when a size is
 * unusable. The stored type later decides which Bullet class the getters cast to, so type and
 * shape must stay matched.
 */
#include "platform/physics_sdk/bullet/BulletShape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics_sdk/bullet/Convert.h"

namespace {

// Bullet rounds a box's edges by its margin; a small one keeps a ball from hopping at
// the seams of neighbouring boxes. Thin boxes get a tenth of their thinnest half-extent.
constexpr btScalar kBoxMargin = 0.001f;
constexpr NxReal kPi = 3.14159265f;

// Zero is allowed here, for a flat box or a capsule without a straight part; a radius must be
// above zero.
bool usableSize(NxReal size) {
    return std::isfinite(size) && size >= 0;
}
bool usableRadius(NxReal radius) {
    return std::isfinite(radius) && radius > 0;
}

std::unique_ptr<btCollisionShape> makeBox(const NxBoxShapeDesc& desc) {
    const NxVec3& half = desc.dimensions;
    if (!usableSize(half.x) || !usableSize(half.y) || !usableSize(half.z))
        return nullptr;
    auto box = std::make_unique<btBoxShape>(toBullet(half));
    // Half-extents of 1, 1, 1 get the full 0.001; a plate with a half-extent of 0.005 gets 0.0005,
    // and a zero half-extent gives no margin.
    btScalar margin = std::min({kBoxMargin, 0.1f * half.x, 0.1f * half.y, 0.1f * half.z});
    box->setMargin(margin);
    // Bullet adds the margin on top of these dimensions, so it is taken off first: 1 is stored as
    // 0.999 and the outer size stays 1.
    box->setImplicitShapeDimensions(toBullet(half) - btVector3(margin, margin, margin));
    return box;
}

std::unique_ptr<btCollisionShape> makeSphere(const NxSphereShapeDesc& desc) {
    if (!usableRadius(desc.radius))
        return nullptr;
    return std::make_unique<btSphereShape>(desc.radius);
}

std::unique_ptr<btCollisionShape> makeCapsule(const NxCapsuleShapeDesc& desc) {
    if (!usableRadius(desc.radius) || !usableSize(desc.height))
        return nullptr;
    // Bullet also measures height between the cap centres: radius 0.5 and height 2 make a capsule
    // 3 units long.
    return std::make_unique<btCapsuleShape>(desc.radius, desc.height);
}

// The casts rely on type, which is const and set by each descriptor's own constructor. A type
// outside the three gives none.
std::unique_ptr<btCollisionShape> makeCollisionShape(const NxShapeDesc& desc) {
    switch (desc.type) {
        case NX_SHAPE_BOX:
            return makeBox(static_cast<const NxBoxShapeDesc&>(desc));
        case NX_SHAPE_SPHERE:
            return makeSphere(static_cast<const NxSphereShapeDesc&>(desc));
        case NX_SHAPE_CAPSULE:
            return makeCapsule(static_cast<const NxCapsuleShapeDesc&>(desc));
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<BulletShape> BulletShape::create(const NxShapeDesc& desc) {
    auto shape = makeCollisionShape(desc);
    if (!shape)
        return nullptr;
    return std::unique_ptr<BulletShape>(new BulletShape(desc.type, std::move(shape)));
}

BulletShape::BulletShape(NxShapeType type, std::unique_ptr<btCollisionShape> shape)
    : type_(type), shape_(std::move(shape)) {}

NxVec3 BulletShape::getDimensions() const {
    if (type_ != NX_SHAPE_BOX)
        return NxVec3();
    // Asking with the margin undoes the subtraction in makeBox and returns the described
    // half-extents.
    return toNx(static_cast<const btBoxShape&>(*shape_).getHalfExtentsWithMargin());
}

NxReal BulletShape::getRadius() const {
    switch (type_) {
        case NX_SHAPE_SPHERE:
            return static_cast<const btSphereShape&>(*shape_).getRadius();
        case NX_SHAPE_CAPSULE:
            return static_cast<const btCapsuleShape&>(*shape_).getRadius();
        case NX_SHAPE_BOX:
            break;
    }
    return 0;
}

NxReal BulletShape::getHeight() const {
    if (type_ != NX_SHAPE_CAPSULE)
        return 0;
    // Bullet keeps half the height, so a described height of 2 is held as 1 and doubled here.
    return 2 * static_cast<const btCapsuleShape&>(*shape_).getHalfHeight();
}

NxReal BulletShape::volume() const {
    NxReal r = getRadius();
    // For a box the radius is 0, and so is this value, which that case does not use.
    NxReal ball = 4.0f / 3.0f * kPi * r * r * r;
    switch (type_) {
        case NX_SHAPE_BOX: {
            NxVec3 half = getDimensions();
            // Each full side is twice its half-extent, hence the factor 2 * 2 * 2.
            return 8 * half.x * half.y * half.z;
        }
        case NX_SHAPE_SPHERE:
            return ball;
        case NX_SHAPE_CAPSULE:
            // The two caps make one whole ball, and the cylinder between them is added: radius 1
            // and height 1 give about 4.19 + 3.14 = 7.33.
            return ball + kPi * r * r * getHeight();
    }
    return 0;
}

// The centre is dropped because the shapes are centred on the actor's origin. A box with
// half-extents 1, 2, 2 gives 3, half its diagonal. BulletActor scales its swept-sphere settings
// from this value.
NxReal BulletShape::boundingRadius() const {
    btVector3 centre;
    btScalar radius;
    shape_->getBoundingSphere(centre, radius);
    return radius;
}
