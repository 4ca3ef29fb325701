/*
 * Keeps particles up to a fixed capacity and steps, draws and erases them in list order.
 */
#include "engine/ParticleSystem.h"

ParticleSystem::ParticleSystem(int capacity) : maxCount(capacity) {}

bool ParticleSystem::add(Particle p) {
    if (liveCount >= maxCount)
        return false;
    particles.push_back(p);
    ++liveCount;
    return true;
}

void ParticleSystem::updateAndDraw(int blendMode, bool paused) {
    if (paused) {
        for (const Particle& particle : particles)
            particle.draw(blendMode);
        return;
    }
    for (auto it = particles.begin(); it != particles.end();) {
        it->update(timeStep);
        if (it->alive) {
            it->draw(blendMode);
            ++it;
        } else {
            // erase() returns the next element, so only survivors advance the iterator; lowering
            // liveCount lets add() accept a new particle.
            it = particles.erase(it);
            --liveCount;
        }
    }
}
