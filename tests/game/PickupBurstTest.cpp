// The pick-up burst: what each of its 200 particles gets, drawn from the pseudo-random
// source in the burst's order, and the system's cap of 400.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/ParticleSystem.h"
#include "game/Globals.h"
#include "game/PickupBurst.h"

namespace {

// The next draw of the burst's source: an integer from 0 to 32767.
int nextDraw() {
    // The remainder keeps the range at 0 to 32767 also where RAND_MAX is larger.
    return std::rand() % 32768;
}
// An even draw means minus, an odd one plus.
double sign(int draw) {
    return draw % 2 == 0 ? -1.0 : 1.0;
}

// One particle's values as the burst's table gives them, from the next nine draws.
struct Expected {
    float velocity[3];
    float life;
    float angle;
};

// Advances the shared random source by exactly nine draws, so it must be called once per particle,
// in the order the particles were made.
Expected expectedFromNextDraws() {
    int r[10];
    // The draws are stored first because C++ leaves open which operand of a product is evaluated
    // first; index k is the k-th draw.
    for (int k = 1; k <= 9; ++k)
        r[k] = nextDraw();
    Expected e{};
    // The sign is drawn before the size: draws 7 and 13 give 13 % 5 = 3 with a plus, so 3.
    e.velocity[0] = static_cast<float>(r[2] % 5 * sign(r[1]));
    e.velocity[1] = static_cast<float>(r[4] % 5 * sign(r[3]));
    e.velocity[2] = static_cast<float>(r[6] % 6 * sign(r[5]));
    // The 3 is added after the sign, so the range is lopsided: -9 + 3 = -6 up to 9 + 3 = 12.
    e.life = static_cast<float>(r[8] % 10 * sign(r[7]) + 3.0);
    // The largest draw gives 32767 / 32768 * 360, about 359.99, so a full turn is not reached.
    e.angle = static_cast<float>(r[9] * (1.0 / 32768) * 360);
    return e;
}

class PickupBurst : public ::testing::Test {
protected:
    void SetUp() override {
        // The burst works on the global system, so each test swaps in an empty one with room for
        // 400.
        previous = particleSystem;
        particleSystem = new ParticleSystem(400);
        // The fourth component is 2 so that a position divided or multiplied by it would show.
        theLevel.lastCollected = KFbxVector4(-3.25, 1.5, 7.125, 2);
        frameTime = 0.0173;
    }
    void TearDown() override {
        // The test's system must go before the pointer is put back, or the previous one would be
        // deleted instead.
        delete particleSystem;
        particleSystem = previous;
    }
    ParticleSystem* previous = nullptr;
};

TEST_F(PickupBurst, EachParticleGetsTheBurstsValuesFromNineDrawsInOrder) {
    constexpr unsigned seed = 20261217;
    std::srand(seed);
    spawnPickupParticles();
    ASSERT_EQ(particleSystem->liveCount, 200);
    EXPECT_EQ(particleSystem->timeStep, static_cast<float>(0.0173)) << "the frame time";

    // The same seed replays the burst's draws, so the expected values can be compared exactly,
    // without a tolerance.
    std::srand(seed);
    std::set<float> velocitiesX, velocitiesZ, lives;
    for (const Particle& p : particleSystem->particles) {
        const Expected e = expectedFromNextDraws();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(p.velocity[k], e.velocity[k]) << "velocity " << k;
        EXPECT_EQ(p.life, e.life);
        EXPECT_EQ(p.angle, e.angle);

        EXPECT_EQ(p.position[0], -3.25f);
        EXPECT_EQ(p.position[1], 1.5f);
        EXPECT_EQ(p.position[2], 7.125f);
        EXPECT_EQ(p.colour[0], 1.0f);
        EXPECT_EQ(p.colour[1], 1.0f);
        EXPECT_EQ(p.colour[2], 0.0f);
        EXPECT_EQ(p.colour[3], 0.001f) << "yellow, faded out";
        EXPECT_EQ(p.halfSize, 0.2f);
        EXPECT_EQ(p.shrink, 0.01f);
        EXPECT_EQ(p.fadeRate, 0.5f);
        EXPECT_TRUE(p.fadingIn);
        EXPECT_FALSE(p.fadingOut);
        EXPECT_EQ(p.age, 0.0);

        // Whole numbers in their ranges, whatever the draws were.
        EXPECT_EQ(p.velocity[0], std::trunc(p.velocity[0]));
        EXPECT_LE(std::fabs(p.velocity[0]), 4.0f);
        EXPECT_LE(std::fabs(p.velocity[1]), 4.0f);
        EXPECT_LE(std::fabs(p.velocity[2]), 5.0f);
        EXPECT_EQ(p.life, std::trunc(p.life));
        EXPECT_GE(p.life, -6.0f);
        EXPECT_LE(p.life, 12.0f);
        EXPECT_GE(p.angle, 0.0f);
        EXPECT_LT(p.angle, 360.0f);
        velocitiesX.insert(p.velocity[0]);
        velocitiesZ.insert(p.velocity[2]);
        lives.insert(p.life);
    }
    // With this seed the 200 particles reach the ends of every range.
    EXPECT_EQ(velocitiesX.size(), 9u);
    // Whole numbers from -5 to 5 are 11 values; a zero times -1.0 is a negative zero, which equals
    // plain zero and counts once.
    EXPECT_EQ(velocitiesZ.size(), 11u);
    EXPECT_EQ(*lives.begin(), -6.0f);
    EXPECT_EQ(*lives.rbegin(), 12.0f);
}

TEST_F(PickupBurst, TwoBurstsFillTheSystemAndAThirdAddsNone) {
    spawnPickupParticles();
    // A frame time unlike the first burst's shows below that the later burst overwrites the step.
    frameTime = 0.05;
    spawnPickupParticles();
    EXPECT_EQ(particleSystem->liveCount, 400);
    EXPECT_EQ(particleSystem->timeStep, 0.05f) << "the frame time at the last burst";
    // The system is full at 200 + 200, so this burst must neither add particles nor grow the
    // storage.
    spawnPickupParticles();
    EXPECT_EQ(particleSystem->liveCount, 400);
    EXPECT_EQ(particleSystem->particles.size(), 400u);
}

}  // namespace
