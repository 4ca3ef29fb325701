// The pick-up burst's particles: fades, shrink, life, colour drift, and the system's
// capacity, removal and pause.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ParticleSystem.h"
#include "tests/support/GlWindow.h"

namespace {

// Steps single particles by hand through fade-in, holding and fade-out, then runs a ParticleSystem
// and draws particles in a real GL. Most tests start from makeParticle and then set the phase
// flags, alpha or angle directly to reach the state they need. Expected values follow from the
// rates and time steps: alpha moves by fade rate times step. The drawing tests read back pixels,
// the blend state or GL's feedback buffer, so they need the fixture's context.
constexpr float yellow[4] = {1, 1, 0, 0.001f};
constexpr float origin[3] = {0, 0, 0};
constexpr float still[3] = {0, 0, 0};

// The defaults suit steps of 0.02: alpha then changes by 0.5 * 0.02 = 0.01 per update. The 30
// passed last is the turn angle in degrees, which tests reading pixels set to 0.
Particle makeParticle(float life, float halfSize = 0.2f, float shrink = 0.01f,
                      float fadeRate = 0.5f, const float* velocity = still) {
    Particle p;
    p.init(yellow, origin, velocity, life, halfSize, shrink, fadeRate, 30);
    return p;
}

// Updates until the fade-in ends; returns how many updates it took.
int updatesToFadeIn(Particle& p, double dt) {
    int updates = 0;
    // The cap ends the loop for a particle whose alpha never gets there, for example with a step
    // of 0.
    while (p.fadingIn && updates < 10000) {
        p.update(dt);
        ++updates;
    }
    return updates;
}

TEST(Particle, FadesInAtItsRateAndSnapsToFullAlpha) {
    Particle p = makeParticle(5);
    // Alpha starts at 0.001 and gains 0.01 per update: 0.981 after 98 updates, 0.991 after the
    // 99th, which is past 0.99 and snaps to 1.
    for (int i = 0; i < 98; ++i)
        p.update(0.02);
    EXPECT_TRUE(p.fadingIn);
    EXPECT_NEAR(p.colour[3], 0.981f, 1e-5f);
    p.update(0.02);
    EXPECT_FALSE(p.fadingIn) << "the 99th update passes 0.99";
    EXPECT_EQ(p.colour[3], 1.0f);
    EXPECT_FALSE(p.fadingOut);
}

TEST(Particle, FadesOutShrinkingAndDiesBelowZeroAlpha) {
    Particle p = makeParticle(5);
    // Setting the flags by hand skips fade-in and holding, so the count of updates starts exactly
    // with the fade-out at full alpha.
    p.fadingIn = false;
    p.fadingOut = true;
    p.colour[3] = 1.0f;
    float shrunk = 0;
    // Alpha loses 0.01 per update and is about zero after 100, but not below it, so the particle
    // still lives. The half size loses its 0.01 per update whatever the time step.
    for (int update = 1; update <= 100; ++update) {
        p.update(0.02);
        ASSERT_TRUE(p.alive) << "update " << update;
        if (update == 20) {
            shrunk = p.halfSize;
            EXPECT_LT(shrunk, 0.0f) << "twenty steps of 0.01 take 0.2 just below zero";
            EXPECT_GT(shrunk, -1e-6f);
        }
    }
    EXPECT_EQ(p.halfSize, shrunk) << "no shrinking once the half size is not above zero";
    p.update(0.02);
    EXPECT_FALSE(p.alive) << "the 101st update takes the alpha below zero";
    EXPECT_EQ(p.colour[3], 0.0f);
}

TEST(Particle, HoldsUntilItsAgeExceedsItsLife) {
    const struct {
        float life;
        int holdingUpdates;  // updates between the end of the fade-in and the fade-out
    } cases[] = {{-3, 1}, {0, 1}, {2.55f, 17}};
    // At rate 1 and step 0.1 alpha passes 0.99 on the tenth update. The counts fit an age compared
    // before the step is added: for life 2.55, the 17th holding update begins at age 2.6, the
    // first above it. Lives of 0 and -3 are already exceeded, so one update is enough. 2.55 lies
    // midway between two steps, which keeps rounding from shifting the count.
    for (const auto& c : cases) {
        Particle p = makeParticle(c.life, 0.2f, 0.01f, 1.0f);
        updatesToFadeIn(p, 0.1);  // ten updates: the age is 1.0
        int holding = 0;
        while (!p.fadingOut && holding < 1000) {
            p.update(0.1);
            ++holding;
        }
        EXPECT_EQ(holding, c.holdingUpdates) << "life " << c.life;
        // The age goes back to 0 and the same update still adds its step of 0.1.
        EXPECT_NEAR(p.age, 0.1, 1e-12) << "the age restarts when the fade-out begins";
        EXPECT_EQ(p.colour[3], 1.0f) << "the update that starts the fade-out keeps the alpha";
    }
}

TEST(Particle, MovesAndDriftsTowardsWhite) {
    const float velocity[3] = {1, -2, 0.5f};
    Particle p = makeParticle(100, 0.2f, 0.01f, 0.5f, velocity);
    // A hundred steps of 0.02 make 2 seconds. Each colour channel gains 0.1 per second and is not
    // held at 1, so yellow ends at 1.2, 1.2, 0.2; the position moves by twice the velocity. The
    // life of 100 keeps the fade-out away.
    for (int i = 0; i < 100; ++i)
        p.update(0.02);
    EXPECT_NEAR(p.colour[0], 1.2f, 1e-5f);
    EXPECT_NEAR(p.colour[1], 1.2f, 1e-5f);
    EXPECT_NEAR(p.colour[2], 0.2f, 1e-5f);
    EXPECT_EQ(p.colour[3], 1.0f);
    EXPECT_NEAR(p.position[0], 2.0f, 1e-5f);
    EXPECT_NEAR(p.position[1], -4.0f, 1e-5f);
    EXPECT_NEAR(p.position[2], 1.0f, 1e-5f);
}

using ParticleSystemGl = gltest::GlTest;

TEST_F(ParticleSystemGl, RefusesParticlesBeyondItsCapacityUntilSomeDie) {
    ParticleSystem system(400);
    // With a step of 0 the healthy particles neither fade nor age, so the walk below removes just
    // the 200 whose alpha is already negative.
    system.timeStep = 0.0f;
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(system.add(makeParticle(5)));
    Particle doomed = makeParticle(5);
    doomed.fadingIn = false;
    doomed.fadingOut = true;
    doomed.colour[3] = -1.0f;  // dies at its next update, whatever the step
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(system.add(doomed));
    EXPECT_FALSE(system.add(makeParticle(5))) << "the 401st";
    EXPECT_EQ(system.liveCount, 400);

    system.updateAndDraw(0, false);
    // The count and the container shrink together, and the freed places can be filled again up to
    // 400.
    EXPECT_EQ(system.liveCount, 200);
    EXPECT_EQ(system.particles.size(), 200u);
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(system.add(makeParticle(5)));
    EXPECT_FALSE(system.add(makeParticle(5)));
}

TEST_F(ParticleSystemGl, PausedDrawsWithoutAdvancingOrRemoving) {
    ParticleSystem system(10);
    system.timeStep = 0.5f;
    Particle dying = makeParticle(5);
    dying.fadingIn = false;
    dying.fadingOut = true;
    // One running step takes off 0.5 * 0.5 = 0.25, which puts 0.1 below zero. If the paused call
    // advanced anything, this particle would already be gone after it.
    dying.colour[3] = 0.1f;
    system.add(makeParticle(5));
    system.add(dying);

    system.updateAndDraw(1, true);
    EXPECT_EQ(system.liveCount, 2);
    EXPECT_EQ(system.particles.front().colour[3], 0.001f);
    EXPECT_EQ(system.particles.back().colour[3], 0.1f);

    system.updateAndDraw(1, false);
    EXPECT_EQ(system.liveCount, 1) << "the dying particle goes in the first running walk";
    EXPECT_FLOAT_EQ(system.particles.front().colour[3], 0.251f) << "advanced by the time step";
}

// A particle seen from the front: drawn where it stands, in its material colour, and
// the blend function is back at (GL_ONE, GL_ZERO) afterwards in both blend modes.
TEST_F(ParticleSystemGl, DrawsATriangleAndLeavesTheBlendFunctionPlain) {
    glEnable(GL_LIGHTING);
    const float fullAmbient[4] = {1, 1, 1, 1};
    // Under a full ambient light model the material's ambient colour reaches the frame unscaled,
    // so exact pixel values can be expected.
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, fullAmbient);
    glEnable(GL_BLEND);
    for (int blendMode : {0, 1}) {
        glClear(GL_COLOR_BUFFER_BIT);
        // A pair other than (GL_ONE, GL_ZERO) goes in, so finding that pair afterwards shows that
        // draw set it. On black, yellow times itself is still yellow, so blend mode 0 gives the
        // same pixel as mode 1 at alpha 1.
        glBlendFunc(GL_SRC_COLOR, GL_ONE);
        Particle p = makeParticle(5, 0.5f);
        p.angle = 0;
        p.colour[3] = 1.0f;
        p.draw(blendMode);
        GLint source = 0;
        GLint destination = 0;
        glGetIntegerv(GL_BLEND_SRC, &source);
        glGetIntegerv(GL_BLEND_DST, &destination);
        EXPECT_EQ(source, GL_ONE) << "blend mode " << blendMode;
        EXPECT_EQ(destination, GL_ZERO) << "blend mode " << blendMode;
        // The triangle covers the upper-left half of the square around the centre.
        const gltest::Rgba inside =
            gltest::readPixel(gltest::windowWidth / 2 - 20, gltest::windowHeight / 2 + 20);
        // Half size 0.5 reaches 64 of 256 pixels from the centre, so both points lie inside the
        // square, on either side of the diagonal that bounds the triangle.
        const gltest::Rgba outside =
            gltest::readPixel(gltest::windowWidth / 2 + 20, gltest::windowHeight / 2 - 20);
        EXPECT_EQ(inside[0], 255) << "blend mode " << blendMode;
        EXPECT_EQ(inside[1], 255) << "blend mode " << blendMode;
        EXPECT_EQ(inside[2], 0) << "blend mode " << blendMode;
        EXPECT_EQ(outside[0], 0) << "blend mode " << blendMode;
    }
    EXPECT_TRUE(gltest::takeGlErrors().empty());
}

// Seen from the front in an orthographic view: the triangle turned by its angle about
// the axis (1, 1, 0) through the particle's centre, vertex by vertex.
TEST_F(ParticleSystemGl, TurnsAboutTheAxisOneOneZeroThroughItsCentre) {
    glMatrixMode(GL_PROJECTION);
    glOrtho(-2, 2, -2, 2, -2, 2);
    glMatrixMode(GL_MODELVIEW);
    // A culled polygon leaves nothing in the feedback buffer, so the result must not depend on
    // which way the turned triangle faces.
    glDisable(GL_CULL_FACE);
    const float centre[3] = {0.3f, -0.2f, 0.1f};
    Particle p;
    p.init(yellow, centre, still, 5, 0.5f, 0.01f, 0.5f, 60);

    std::vector<GLfloat> buffer(64);
    // GL wants the buffer named before it enters feedback mode. Returning to GL_RENDER yields the
    // number of values written: 1 + 1 + 3 * 3 = 11.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    p.draw(0);
    ASSERT_EQ(glRenderMode(GL_RENDER), 11) << "one polygon token, count and three vertices";
    ASSERT_EQ(buffer[0], static_cast<GLfloat>(GL_POLYGON_TOKEN));
    ASSERT_EQ(buffer[1], 3.0f);

    // Rodrigues' turn of each corner offset about the unit axis, 60 degrees.
    const double u = 1 / std::sqrt(2.0), c = 0.5, s = std::sqrt(3.0) / 2;
    const double corners[3][2] = {{0.5, 0.5}, {-0.5, 0.5}, {-0.5, -0.5}};
    for (int v = 0; v < 3; ++v) {
        const double x = corners[v][0], y = corners[v][1];
        const double along = u * x + u * y;
        // The corner (0.5, 0.5) lies on the axis and stays put. For (-0.5, 0.5) the part along the
        // axis is 0, so it turns to (-0.25, 0.25, 0.612).
        const double turned[3] = {x * c + (u * 0 - 0 * y) * s + u * along * (1 - c),
                                  y * c + (0 * x - u * 0) * s + u * along * (1 - c),
                                  (u * y - u * x) * s};
        // The view spans -2 to 2 on each axis: the centre's x of 0.3 lands at 0.3 / 4 * 256 + 128
        // = 147.2, and its z of 0.1 at depth 0.475.
        const double window[3] = {(centre[0] + turned[0]) / 4 * 256 + 128,
                                  (centre[1] + turned[1]) / 4 * 256 + 128,
                                  (-(centre[2] + turned[2]) / 2 + 1) / 2};
        for (int k = 0; k < 3; ++k) {
            // Vertex data starts after the token and the count, so vertex 2, axis 1 is buffer[9].
            // Depth runs from 0 to 1 rather than to 256, hence its tighter tolerance.
            EXPECT_NEAR(buffer[2 + 3 * v + k], window[k], k < 2 ? 1e-3 : 1e-5)
                << "vertex " << v << " axis " << k;
        }
    }
}

// The blend function in force while the triangle is drawn, seen in the blended pixel:
// (GL_SRC_ALPHA, GL_DST_ALPHA) in blend mode 1; in blend mode 0 the caller's own.
TEST_F(ParticleSystemGl, BlendsWithSourceAndDestinationAlphaInBlendMode1) {
    glEnable(GL_LIGHTING);
    const float fullAmbient[4] = {1, 1, 1, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, fullAmbient);
    glEnable(GL_BLEND);
    glClearColor(0, 0, 1, 0.25f);
    glClear(GL_COLOR_BUFFER_BIT);
    const int x = gltest::windowWidth / 2 - 20;
    const int y = gltest::windowHeight / 2 + 20;
    // The alpha is read back instead of taken as 0.25: eight bits round it to 64 / 255, and a
    // frame without alpha bits reads as 1.
    const double destinationAlpha = gltest::readPixel(x, y)[3] / 255.0;

    Particle p = makeParticle(5, 0.5f);
    p.angle = 0;
    p.colour[3] = 0.5f;
    glBlendFunc(GL_ONE, GL_ONE);
    p.draw(1);
    const gltest::Rgba blended = gltest::readPixel(x, y);
    EXPECT_NEAR(blended[0], 0.5 * 255, 1.5) << "yellow weighted by its own alpha";
    EXPECT_NEAR(blended[1], 0.5 * 255, 1.5);
    EXPECT_NEAR(blended[2], destinationAlpha * 255, 1.5) << "blue weighted by the frame's alpha";

    glClear(GL_COLOR_BUFFER_BIT);
    // The draw before left (GL_ONE, GL_ZERO) behind; without setting the pair again, yellow would
    // replace the blue and added[2] would be 0.
    glBlendFunc(GL_ONE, GL_ONE);
    p.draw(0);
    const gltest::Rgba added = gltest::readPixel(x, y);
    EXPECT_EQ(added[0], 255) << "blend mode 0 keeps the caller's (GL_ONE, GL_ONE)";
    EXPECT_EQ(added[1], 255);
    EXPECT_EQ(added[2], 255);
    EXPECT_TRUE(gltest::takeGlErrors().empty());
}

}  // namespace
