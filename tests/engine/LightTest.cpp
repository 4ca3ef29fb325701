// The light and the light model as the GL sees them after apply().
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>

#include "engine/Light.h"
#include "engine/LightModel.h"
#include "tests/support/GlWindow.h"

namespace {

using LightGl = gltest::GlTest;

// The -9 prefill is a value that no test here expects, so a query that writes nothing is noticed.
// Scalar parameters fill only the first element, and the callers then look at that one alone.
std::array<float, 4> lightValue(GLenum light, GLenum name) {
    std::array<float, 4> value{-9, -9, -9, -9};
    glGetLightfv(light, name, value.data());
    return value;
}

TEST_F(LightGl, AConstructedLightGivesTheGlItsDefaults) {
    // The GL itself starts light 0 with white diffuse and specular but the other lights with
    // black, so reading white from light 1 shows that apply() sent the values.
    Light light(GL_LIGHT1, 1, 0);
    light.apply();
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    using V = std::array<float, 4>;
    EXPECT_EQ(lightValue(GL_LIGHT1, GL_AMBIENT), (V{0.1f, 0.1f, 0.1f, 0.1f}));
    EXPECT_EQ(lightValue(GL_LIGHT1, GL_DIFFUSE), (V{1, 1, 1, 1}));
    EXPECT_EQ(lightValue(GL_LIGHT1, GL_SPECULAR), (V{1, 1, 1, 1}));
    EXPECT_EQ(lightValue(GL_LIGHT1, GL_POSITION), (V{0, 0, 1, 0})) << "directional, from +z";
    // A spot direction has three components; the fourth element keeps its prefill, so the array
    // cannot be compared as a whole.
    const V direction = lightValue(GL_LIGHT1, GL_SPOT_DIRECTION);
    EXPECT_EQ(direction[0], 0);
    EXPECT_EQ(direction[1], 0);
    EXPECT_EQ(direction[2], -1);
    // A cutoff of 180 means light in all directions, without a cone.
    EXPECT_EQ(lightValue(GL_LIGHT1, GL_SPOT_CUTOFF)[0], 180);
    EXPECT_EQ(lightValue(GL_LIGHT1, GL_SPOT_EXPONENT)[0], 0);
    EXPECT_EQ(lightValue(GL_LIGHT1, GL_CONSTANT_ATTENUATION)[0], 1);
    EXPECT_EQ(lightValue(GL_LIGHT1, GL_LINEAR_ATTENUATION)[0], 0);
    EXPECT_EQ(lightValue(GL_LIGHT1, GL_QUADRATIC_ATTENUATION)[0], 0);
    EXPECT_TRUE(gltest::takeGlErrors().empty());
}

TEST_F(LightGl, TheGameLightIsPositionalUnderTheCurrentModelview) {
    Light light(GL_LIGHT0, 1, 0);
    light.setAmbient(0.3f, 0.3f, 0.3f, 1);
    light.setPosition(-10, 24, 10, true);
    light.setDirection(0, 0, 0);
    // Has to come before apply(), because the GL transforms a light's position when it is set:
    // (-10, 24, 10) moves by (1, 2, 3) to (-9, 26, 13). With a w of 0 the translation would have
    // no effect.
    glTranslatef(1, 2, 3);
    light.apply();
    using V = std::array<float, 4>;
    EXPECT_EQ(lightValue(GL_LIGHT0, GL_POSITION), (V{-9, 26, 13, 1}))
        << "the GL takes the position through the modelview in place";
    EXPECT_EQ(lightValue(GL_LIGHT0, GL_AMBIENT), (V{0.3f, 0.3f, 0.3f, 1}));
}

TEST(Light, SettersChangeOnlyTheirOwnLight) {
    Light original(GL_LIGHT0, 1, 0);
    // Taken before the setters run, so it must keep the constructor's directional position and
    // white diffuse.
    const Light copy = original;
    original.setPosition(-10, 24, 10, true);
    original.setDiffuse(0.5f, 0.5f, 0.5f, 1);
    EXPECT_EQ(original.position, (std::array<float, 4>{-10, 24, 10, 1}));
    EXPECT_EQ(copy.position, (std::array<float, 4>{0, 0, 1, 0}));
    EXPECT_EQ(copy.diffuse, (std::array<float, 4>{1, 1, 1, 1}));
    // Passing false has to clear the w that the earlier call set to 1, making the light
    // directional again.
    original.setPosition(1, 2, 3, false);
    EXPECT_EQ(original.position[3], 0.0f);
}

TEST_F(LightGl, TheLightModelSetsItsFlagsAndSwitchesLightingOn) {
    for (bool localViewer : {false, true}) {
        // Without this, the second round would find lighting still enabled from the first, and the
        // last check would prove nothing about its own apply().
        glDisable(GL_LIGHTING);
        LightModel model;
        // The first two flags take opposite values in both rounds, so swapping them would fail.
        model.setFlags(localViewer, !localViewer, true);
        model.setAmbient(0.3f, 0.3f, 0.3f, 1);
        model.apply();
        // Neither flag can read -1, so a query that leaves its variable untouched fails the
        // comparison.
        GLint local = -1;
        GLint twoSided = -1;
        glGetIntegerv(GL_LIGHT_MODEL_LOCAL_VIEWER, &local);
        glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSided);
        EXPECT_EQ(local, localViewer ? 1 : 0);
        EXPECT_EQ(twoSided, localViewer ? 0 : 1);
        std::array<float, 4> ambient{};
        glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient.data());
        EXPECT_EQ(ambient, (std::array<float, 4>{0.3f, 0.3f, 0.3f, 1}));
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    }
}

}  // namespace
