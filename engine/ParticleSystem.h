// A bounded collection of particles, oldest first, that advances, draws and discards
// them in one walk.
//
// The particles live in a linked list so that dead ones leave during the walk without
// moving the others; the walk allocates nothing. add() refuses a particle once the
// capacity is reached. timeStep is set by the owner and is the step of every
// non-paused walk, whatever the frame time has become since.
#pragma once

#include <list>

#include "engine/Particle.h"

class ParticleSystem {
  public:
    explicit ParticleSystem(int maxCount);

    // Takes a copy of p; false, adding nothing, when the system is full.
    bool add(Particle p);
    // Paused: draws every particle where it is. Otherwise advances each by timeStep,
    // draws the living and removes the dead.
    void updateAndDraw(int blendMode, bool paused);

    std::list<Particle> particles;
    int maxCount;
    int liveCount = 0;
    float timeStep = 0.0f;
};
