/*
 * Owns one Bullet world with its actors and steps it on request. Creation and release keep the
 * owning list, the plain pointer list and the slot map in step. simulate just records a time;
 * fetchResults spends it, Bullet calls back after each sub-step to cap spins and track touches,
 * and the reports go out once stepping has ended.
 */
#include "platform/physics_sdk/bullet/BulletScene.h"

#include <algorithm>
#include <cmath>

#include "platform/physics_sdk/NxUserContactReport.h"
#include "platform/physics_sdk/bullet/Convert.h"

namespace {

std::pair<NxActorGroup, NxActorGroup> groupPair(NxActorGroup a, NxActorGroup b) {
    // Sorting makes the key symmetric: (5, 2) and (2, 5) both become (2, 5).
    return std::minmax(a, b);
}

}  // namespace

BulletScene::BulletScene(const NxSceneDesc& desc)
    : subStep_(desc.maxTimestep),
      maxSubSteps_(static_cast<int>(desc.maxIter)),
      dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    world_.setGravity(toBullet(desc.gravity));
    // Bullet takes a plain function, so the scene goes along as the world's user pointer and must
    // stay at this address.
    world_.setInternalTickCallback(&BulletScene::afterSubStep, this);
}

// Members go in reverse order of declaration, so the actors take their bodies out while the world
// still exists.
BulletScene::~BulletScene() = default;

NxMaterial* BulletScene::getMaterialFromIndex(NxMaterialIndex index) {
    return index == 0 ? &material_ : nullptr;
}

NxActor* BulletScene::createActor(const NxActorDesc& desc) {
    auto actor = BulletActor::create(desc, world_, material_);
    if (!actor)
        return nullptr;
    // The slot number counts released slots not yet closed, so it matches the position push_back
    // is about to fill.
    slotOf_[actor.get()] = actors_.size();
    actors_.push_back(actor.get());
    owned_.push_back(std::move(actor));
    return actors_.back();
}

void BulletScene::releaseActor(NxActor& actor) {
    const auto slot = slotOf_.find(&actor);
    if (slot == slotOf_.end())
        return;
    // The pairs are forgotten while the actor still exists. The slot is emptied but kept, so the
    // slot numbers of the other actors stay right.
    touches_.forget(&actor);
    actors_[slot->second] = nullptr;
    owned_[slot->second].reset();
    slotOf_.erase(slot);
    ++releasedSlots_;
}

NxActor** BulletScene::getActors() {
    closeReleasedSlots();
    return actors_.data();
}

// Moves the remaining actors up over the released slots, keeping their order.
void BulletScene::closeReleasedSlots() {
    if (releasedSlots_ == 0)
        return;
    std::size_t kept = 0;
    // With A, B, C, D and B released, C moves from slot 2 to 1 and D from 3 to 2, and kept ends at
    // 3. The target slot is empty by then, so the move destroys no actor.
    for (std::size_t slot = 0; slot < owned_.size(); ++slot) {
        if (!owned_[slot])
            continue;
        if (kept != slot) {
            owned_[kept] = std::move(owned_[slot]);
            actors_[kept] = actors_[slot];
            slotOf_[actors_[kept]] = kept;
        }
        ++kept;
    }
    owned_.resize(kept);
    actors_.resize(kept);
    releasedSlots_ = 0;
}

void BulletScene::setActorGroupPairFlags(NxActorGroup group1, NxActorGroup group2, NxU32 flags) {
    pairFlags_[groupPair(group1, group2)] = flags;
}

NxU32 BulletScene::getActorGroupPairFlags(NxActorGroup group1, NxActorGroup group2) const {
    auto found = pairFlags_.find(groupPair(group1, group2));
    return found == pairFlags_.end() ? 0 : found->second;
}

// A time of zero still leaves a step pending, so the next fetch returns true. Calls with 0.010 and
// 0.016 leave 0.016, not 0.026.
void BulletScene::simulate(NxReal elapsedTime) {
    // A time that is not a real duration would stop the world's clock for good.
    const NxReal seconds = std::isfinite(elapsedTime) && elapsedTime > 0 ? elapsedTime : 0.0f;
    // The game starts a step at every pointer motion as well as at every frame; were
    // each run, the world would run faster the more the mouse moves. They join instead.
    pendingStep_ = std::max(pendingStep_.value_or(0.0f), seconds);
}

bool BulletScene::fetchResults(NxSimulationStatus, bool, NxU32* errorState) {
    if (errorState)
        *errorState = 0;
    if (!pendingStep_)
        return false;
    NxReal seconds = *pendingStep_;
    // Cleared before stepping, so that a simulate called from a contact report records a new step
    // that survives this fetch.
    pendingStep_.reset();
    // With sub-steps of 1/60 s and at most 8, 0.04 s runs two and carries about 0.0067 s; a full
    // second runs 8 and drops the rest.
    world_.stepSimulation(seconds, maxSubSteps_, subStep_);
    deliverStartedTouches();
    return true;
}

void BulletScene::afterSubStep(btDynamicsWorld* world, btScalar) {
    static_cast<BulletScene*>(world->getWorldUserInfo())->afterSubStep();
}

void BulletScene::afterSubStep() {
    for (const auto& actor : owned_) {
        // Slots released since the last getActors are still in the list, empty.
        if (actor && actor->isDynamic())
            actor->limitAngularSpeed();
    }
    touches_.afterSubStep(dispatcher_, [this](const NxActor& a, const NxActor& b) {
        return reportsStartTouch(a, b);
    });
}

bool BulletScene::reportsStartTouch(const NxActor& a, const NxActor& b) const {
    return (getActorGroupPairFlags(a.getGroup(), b.getGroup()) & NX_NOTIFY_ON_START_TOUCH) != 0;
}

void BulletScene::deliverStartedTouches() {
    for (NxContactPair& pair : touches_.takeStartedTouches()) {
        // The report is read again for each pair, so a handler that replaces or clears it affects
        // the pairs that follow.
        if (report_)
            report_->onContactNotify(pair, NX_NOTIFY_ON_START_TOUCH);
    }
}
