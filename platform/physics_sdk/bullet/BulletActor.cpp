/*
 * Builds one Bullet rigid body per actor and translates calls on the actor into calls on that
 * body. Creation checks the descriptor, builds the shape, settles the mass and then adds the body
 * to the world; destruction takes it out again, so the world must outlive the actor. Both pose
 * setters end in teleport, while mass and sleep calls treat static actors apart.
 */
#include "platform/physics_sdk/bullet/BulletActor.h"

#include <algorithm>
#include <cmath>

#include "platform/physics_sdk/bullet/Convert.h"

namespace {

constexpr btScalar kMaxAngularSpeed = 7.0f;
constexpr btScalar kSleepLinearSpeed = 0.15f;
constexpr btScalar kSleepAngularSpeed = 0.14f;

bool usablePose(const NxMat34& pose) {
    return pose.M.isFinite() && pose.t.isFinite();
}

// The mass the body starts with: given, or from the volume and the densities.
NxReal startMass(const NxActorDesc& desc, const BulletShape& shape) {
    // A mass of zero or less falls through to the densities. Half-extents of 1, 1, 1 give volume
    // 8, so a shape density of 1 gives mass 8.
    if (desc.body->mass > 0)
        return desc.body->mass;
    NxReal density = desc.density > 0 ? desc.density : desc.shapes.front()->density;
    return shape.volume() * density;
}

// Bullet scales the spin by (1 - d) each second; the SDK's damping is a decay rate.
btScalar bulletDamping(NxReal rate) {
    // A rate of 0.05 becomes about 0.0488, which leaves exp(-0.05) of the spin after one second. A
    // negative rate counts as no damping.
    return 1.0f - std::exp(-std::max(rate, 0.0f));
}

}  // namespace

std::unique_ptr<BulletActor> BulletActor::create(const NxActorDesc& desc,
                                                 btDiscreteDynamicsWorld& world,
                                                 const NxMaterial& material) {
    if (desc.shapes.size() != 1 || !desc.shapes.front() || !usablePose(desc.globalPose)) {
        return nullptr;
    }
    if (desc.shapes.front()->materialIndex != 0)
        return nullptr;
    auto shape = BulletShape::create(*desc.shapes.front());
    if (!shape)
        return nullptr;
    NxReal mass = desc.body ? startMass(desc, *shape) : 0;
    // A box with a zero half-extent has volume 0, so it passes as a static actor but needs a given
    // mass to be dynamic.
    if (desc.body && !(std::isfinite(mass) && mass > 0))
        return nullptr;
    std::unique_ptr<BulletActor> actor(
        new BulletActor(std::move(shape), desc.body != nullptr, world, material));
    // The destructor uses body_ without a test, so nothing may return between the construction and
    // this call.
    actor->makeBody(desc, mass);
    return actor;
}

BulletActor::BulletActor(std::unique_ptr<BulletShape> shape, bool dynamic,
                         btDiscreteDynamicsWorld& world, const NxMaterial& material)
    : shape_(std::move(shape)),
      shapes_{shape_.get()},
      dynamic_(dynamic),
      world_(world),
      material_(material) {}

// No motion state is passed, so the body's own world transform is the one source of the actor's
// pose.
void BulletActor::makeBody(const NxActorDesc& desc, NxReal mass) {
    btCollisionShape& collisionShape = shape_->collisionShape();
    btVector3 inertia(0, 0, 0);
    if (dynamic_)
        collisionShape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &collisionShape, inertia);
    info.m_startWorldTransform =
        btTransform(toBullet(desc.globalPose.M), toBullet(desc.globalPose.t));
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    if (dynamic_) {
        body_->setLinearVelocity(toBullet(desc.body->linearVelocity));
        body_->setDamping(0, bulletDamping(desc.body->angularDamping));
        body_->setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
        // Swept-sphere collision keeps a fast body from passing through thin plates.
        btScalar radius = shape_->boundingRadius();
        // The sweep starts once a sub-step moves the body more than half its bounding radius: with
        // 0.25 that is 0.125 units, or 7.5 units/s at 1/60 s.
        body_->setCcdMotionThreshold(0.5f * radius);
        body_->setCcdSweptSphereRadius(0.9f * radius);
    }
    // Adding comes last because Bullet files the body as static or moving, and gives it gravity,
    // by its state at this point.
    world_.addRigidBody(body_.get());
}

BulletActor::~BulletActor() {
    // This runs before the members go, so the world lets go of the body while body and shape still
    // exist.
    world_.removeRigidBody(body_.get());
}

BulletActor& BulletActor::of(const btCollisionObject& body) {
    return *static_cast<BulletActor*>(body.getUserPointer());
}

// A static actor just remembers the value for getMass; its body keeps mass 0. For a dynamic one,
// zero, negative or non-finite values are ignored, since mass 0 would make the body static.
void BulletActor::setMass(NxReal mass) {
    if (!dynamic_) {
        staticMass_ = mass;
        return;
    }
    if (!(std::isfinite(mass) && mass > 0))
        return;
    // Inertia grows in step with mass, so going from 2 to 6 triples it. The old mass must be read
    // before setMassProps replaces it.
    btVector3 inertia = body_->getLocalInertia() * (mass / getMass());
    body_->setMassProps(mass, inertia);
    body_->updateInertiaTensor();
}

NxReal BulletActor::getMass() const {
    return dynamic_ ? body_->getMass() : staticMass_;
}

NxVec3 BulletActor::getGlobalPosition() const {
    return toNx(body_->getWorldTransform().getOrigin());
}

void BulletActor::setGlobalPosition(const NxVec3& position) {
    btTransform transform = body_->getWorldTransform();
    transform.setOrigin(toBullet(position));
    teleport(transform);
}

NxMat33 BulletActor::getGlobalOrientation() const {
    return toNx(body_->getWorldTransform().getBasis());
}

void BulletActor::setGlobalOrientation(const NxMat33& orientation) {
    btTransform transform = body_->getWorldTransform();
    transform.setBasis(toBullet(orientation));
    teleport(transform);
}

NxMat34 BulletActor::getGlobalPose() const {
    return NxMat34{getGlobalOrientation(), getGlobalPosition()};
}

NxVec3 BulletActor::getLinearVelocity() const {
    return toNx(body_->getLinearVelocity());
}

// The interpolation pose is set too, so that Bullet does not blend from the old place, and the
// bounds are refreshed at once for the broadphase. Velocity and sleep state stay as they were.
void BulletActor::teleport(const btTransform& transform) {
    body_->setWorldTransform(transform);
    body_->setInterpolationWorldTransform(transform);
    world_.updateSingleAabb(body_.get());
}

void BulletActor::wakeUp(NxReal wakeCounterValue) {
    if (!dynamic_)
        return;
    // This resets the sleep timer, so it must precede setting it. With gDeactivationTime at 0.4, a
    // counter of 1 starts the timer at -0.6, and a slow body stays awake for one second.
    body_->activate(true);
    // Bullet puts a slow body to sleep once it has been slow for gDeactivationTime.
    body_->setDeactivationTime(gDeactivationTime - wakeCounterValue);
}

void BulletActor::putToSleep() {
    if (!dynamic_)
        return;
    // The speeds are cleared so that a later wake-up does not resume the old motion.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

bool BulletActor::isSleeping() const {
    // Bullet marks static bodies as sleeping too, hence the test of dynamic_.
    return dynamic_ && !body_->isActive();
}

void BulletActor::limitAngularSpeed() {
    btVector3 spin = body_->getAngularVelocity();
    btScalar speed = spin.length();
    // Scaling keeps the axis: a spin of (0, 14, 0) is halved to (0, 7, 0).
    if (speed > kMaxAngularSpeed)
        body_->setAngularVelocity(spin * (kMaxAngularSpeed / speed));
}
