#include "game/PickupBurst.h"

#include <cstdlib>

#include "engine/ParticleSystem.h"
#include "game/Globals.h"

namespace {

constexpr int particlesPerBurst = 200;

// One draw of a pseudo-random integer from 0 to 32767, as the burst's ranges assume
// (glibc's rand reaches 2^31 - 1).
int draw() { return std::rand() % 32768; }

// A sign from one draw: -1 for an even draw, +1 for an odd one.
double signOf(int draw) { return draw % 2 == 0 ? -1.0 : 1.0; }

// One velocity component: a signed whole number below `limit` in size.
float drawVelocityComponent(int limit) {
    const int sign = draw();
    const int size = draw();
    return static_cast<float>(size % limit * signOf(sign));
}

Particle makeParticle() {
    Particle particle;
    const float position[3] = {static_cast<float>(theLevel.lastCollected[0]),
                               static_cast<float>(theLevel.lastCollected[1]),
                               static_cast<float>(theLevel.lastCollected[2])};
    float velocity[3];
    velocity[0] = drawVelocityComponent(5);
    velocity[1] = drawVelocityComponent(5);
    velocity[2] = drawVelocityComponent(6);
    const float colour[4] = {1.0f, 1.0f, 0.0f, 0.001f};
    const int lifeSign = draw();
    const int lifeSize = draw();
    const float life = static_cast<float>(lifeSize % 10 * signOf(lifeSign) + 3.0);
    const float angle = static_cast<float>(draw() * (1.0 / 32768) * 360);
    particle.init(colour, position, velocity, life, 0.2f, 0.01f, 0.5f, angle);
    return particle;
}

}  // namespace

void spawnPickupParticles() {
    if (particleSystem == nullptr) return;
    for (int i = 0; i < particlesPerBurst; ++i) {
        const Particle particle = makeParticle();
        particleSystem->timeStep = static_cast<float>(frameTime);
        particleSystem->add(particle);
    }
}
