// The run's scene behind a wrapper that counts how often its actor list is handed out,
// the only way to walk the actors. Put in place of physicsScene for the wrapper's life.
#pragma once

#include "physics/PhysicsWorld.h"
#include "platform/physics_sdk/NxPhysics.h"

// Forwards every scene call unchanged to the scene that physicsScene pointed to at construction,
// and adds one to a counter on each getActors call. Code that goes through physicsScene meets the
// wrapper, while a pointer to the real scene taken earlier bypasses the count. The wrapped scene
// is borrowed: it must exist when the wrapper is made and outlive it. Wrappers that overlap must
// end in reverse order, since each destructor puts back the scene its constructor found.
class WalkCountingScene final : public NxScene {
  public:
    // scene_ is bound before the body runs, so it refers to the previous scene and not to this
    // wrapper.
    WalkCountingScene() : scene_(*physicsScene) { physicsScene = this; }
    ~WalkCountingScene() { physicsScene = &scene_; }
    // A copy's destructor would put the real scene back while the first wrapper still counts.
    WalkCountingScene(const WalkCountingScene&) = delete;
    WalkCountingScene& operator=(const WalkCountingScene&) = delete;

    int walks() const { return walks_; }

    NxActor** getActors() override {
        ++walks_;
        return scene_.getActors();
    }
    NxU32 getNbActors() const override { return scene_.getNbActors(); }
    NxMaterial* getMaterialFromIndex(NxMaterialIndex index) override {
        return scene_.getMaterialFromIndex(index);
    }
    NxActor* createActor(const NxActorDesc& desc) override { return scene_.createActor(desc); }
    void releaseActor(NxActor& actor) override { scene_.releaseActor(actor); }
    void setActorGroupPairFlags(NxActorGroup group1, NxActorGroup group2, NxU32 flags) override {
        scene_.setActorGroupPairFlags(group1, group2, flags);
    }
    NxU32 getActorGroupPairFlags(NxActorGroup group1, NxActorGroup group2) const override {
        return scene_.getActorGroupPairFlags(group1, group2);
    }
    void setUserContactReport(NxUserContactReport* report) override {
        scene_.setUserContactReport(report);
    }
    NxUserContactReport* getUserContactReport() const override {
        return scene_.getUserContactReport();
    }
    void simulate(NxReal elapsedTime) override { scene_.simulate(elapsedTime); }
    void flushStream() override { scene_.flushStream(); }
    bool fetchResults(NxSimulationStatus status, bool block, NxU32* errorState) override {
        return scene_.fetchResults(status, block, errorState);
    }

  private:
    NxScene& scene_;
    int walks_ = 0;
};
