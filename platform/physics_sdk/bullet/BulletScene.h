// A scene on one Bullet discrete dynamics world. The step runs on the caller's
// thread inside fetchResults; see NxPhysics.h.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/physics_sdk/NxScene.h"
#include "platform/physics_sdk/bullet/BulletActor.h"
#include "platform/physics_sdk/bullet/DefaultMaterial.h"
#include "platform/physics_sdk/bullet/TouchTracker.h"

class BulletScene final : public NxScene {
  public:
    explicit BulletScene(const NxSceneDesc& desc);
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    NxMaterial* getMaterialFromIndex(NxMaterialIndex index) override;

    NxActor* createActor(const NxActorDesc& desc) override;
    void releaseActor(NxActor& actor) override;
    NxU32 getNbActors() const override {
        return static_cast<NxU32>(actors_.size() - releasedSlots_);
    }
    NxActor** getActors() override;

    void setActorGroupPairFlags(NxActorGroup group1, NxActorGroup group2, NxU32 flags) override;
    NxU32 getActorGroupPairFlags(NxActorGroup group1, NxActorGroup group2) const override;
    void setUserContactReport(NxUserContactReport* report) override { report_ = report; }
    NxUserContactReport* getUserContactReport() const override { return report_; }

    void simulate(NxReal elapsedTime) override;
    void flushStream() override {}
    bool fetchResults(NxSimulationStatus status, bool block = false,
                      NxU32* errorState = nullptr) override;

  private:
    static void afterSubStep(btDynamicsWorld* world, btScalar subStep);
    void afterSubStep();
    bool reportsStartTouch(const NxActor& a, const NxActor& b) const;
    void deliverStartedTouches();
    void closeReleasedSlots();

    NxReal subStep_;
    int maxSubSteps_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    DefaultMaterial material_;
    // The actors in creation order, each at the same slot of both lists. A release
    // empties its slot at once and the slots close up before the list is next handed
    // out, so releasing many actors costs one pass over the list, not one each.
    std::vector<std::unique_ptr<BulletActor>> owned_;
    std::vector<NxActor*> actors_;
    std::unordered_map<const NxActor*, std::size_t> slotOf_;
    std::size_t releasedSlots_ = 0;
    std::map<std::pair<NxActorGroup, NxActorGroup>, NxU32> pairFlags_;
    TouchTracker touches_;
    NxUserContactReport* report_ = nullptr;
    std::optional<NxReal> pendingStep_;
};
