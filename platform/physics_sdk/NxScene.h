// A scene: its actors, its default material, the group pairs whose start of touch is
// reported, and the stepping.
#pragma once

#include "platform/physics_sdk/NxActor.h"
#include "platform/physics_sdk/NxDescriptors.h"

class NxMaterial;
class NxUserContactReport;

enum NxSimulationStatus : NxU32 {
    NX_RIGID_BODY_FINISHED = 1,
};

class NxScene {
  public:
    // Material 0 is the scene's default and the only one; other indices give none.
    virtual NxMaterial* getMaterialFromIndex(NxMaterialIndex index) = 0;

    // None when the descriptor is unusable (not one shape, sizes negative or not
    // finite, a pose not finite, a dynamic actor without positive mass).
    virtual NxActor* createActor(const NxActorDesc& desc) = 0;
    // The actor leaves the scene and is destroyed; its pairs are forgotten.
    virtual void releaseActor(NxActor& actor) = 0;
    // The actors in creation order; the list is valid until an actor is created or
    // released.
    virtual NxU32 getNbActors() const = 0;
    virtual NxActor** getActors() = 0;

    // Symmetric in the two groups; the flags replace the pair's earlier flags.
    virtual void setActorGroupPairFlags(NxActorGroup group1, NxActorGroup group2, NxU32 flags) = 0;
    virtual NxU32 getActorGroupPairFlags(NxActorGroup group1, NxActorGroup group2) const = 0;
    virtual void setUserContactReport(NxUserContactReport* report) = 0;
    virtual NxUserContactReport* getUserContactReport() const = 0;

    // Records a step of the given seconds. While a step is pending no second one
    // starts: the pending step lasts the longer of the two. A time that is negative
    // or not finite counts as zero.
    virtual void simulate(NxReal elapsedTime) = 0;
    virtual void flushStream() = 0;
    // Runs the pending step and delivers its reports; false when none was pending.
    virtual bool fetchResults(NxSimulationStatus status, bool block = false,
                              NxU32* errorState = nullptr) = 0;

  protected:
    ~NxScene() = default;
};
