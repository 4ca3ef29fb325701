// The camera's orbit: the eye turns about the world origin, x before y, and the angles
// stay within 0 to 360 by one correction per call.
#include <gtest/gtest.h>

#include "engine/Camera.h"

namespace {

// An eye position, a turn in degrees about x and then y, and the eye expected afterwards.
struct RotateCase {
    const char* name;
    double eye[3];
    float ax;
    float ay;
    double expected[3];
};

TEST(CameraRotate, TurnsTheEyeAboutTheOriginXBeforeY) {
    // The third row fixes the order: (0, 0, 1) turned 90 degrees about x becomes (0, -1, 0), which
    // the turn about y leaves alone, while y first would end at (1, 0, 0).
    const RotateCase cases[] = {
        {"quarter turn about y", {0, 15, 10}, 0, 90, {10, 15, 0}},
        {"thirty degrees about x", {0, 0, 10}, 30, 0, {0, -5, 8.660254037844386}},
        {"x then y, not y then x", {0, 0, 1}, 90, 90, {0, -1, 0}},
        {"no turn", {3, -4, 5}, 0, 0, {3, -4, 5}},
        {"half turn about y", {2, 1, 0}, 0, -180, {-2, 1, 0}},
    };
    for (const auto& c : cases) {
        Camera camera;
        camera.setEye(static_cast<float>(c.eye[0]), static_cast<float>(c.eye[1]),
                      static_cast<float>(c.eye[2]));
        // The centre is off the origin, so turning about the centre instead would give a different
        // eye in the rows that turn about x.
        camera.setCenter(0, -10, 0);
        camera.setUp(0, 1, 0);
        camera.rotate(c.ax, c.ay);
        // The cosine of 90 degrees does not come out as exactly 0, hence a tolerance, but one too
        // tight for float-precision sines and cosines.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(camera.eye[i], c.expected[i], 1e-12) << c.name;
        EXPECT_EQ(camera.eye[3], 1.0) << c.name;
        EXPECT_EQ(camera.center[1], -10.0) << c.name << ": the centre does not move";
        EXPECT_EQ(camera.up[1], 1.0) << c.name << ": the up vector does not move";
        EXPECT_EQ(camera.zoom, 1.0f) << c.name;
        EXPECT_EQ(camera.fov, 90.0f) << c.name;
    }
}

struct WrapCase {
    float start;
    float step;
    float expected;
};

TEST(CameraRotate, KeepsEachAngleWithinAFullTurn) {
    // Leaving the range adds or subtracts 360 once: 355 + 10 = 365 becomes 5, and 0 - 10 becomes
    // 350. Both ends belong to the range, so 350 + 10 stays 360 and 5 - 5 stays 0.
    const WrapCase cases[] = {
        {0, -10, 350}, {355, 10, 5}, {350, 10, 360}, {0, 0, 0},
        {360, 0, 360}, {10, 20, 30}, {0, 360, 360},  {5, -5, 0},
    };
    for (const auto& c : cases) {
        Camera camera;
        camera.angleX = c.start;
        camera.angleY = c.start;
        camera.rotate(c.step, 0);
        EXPECT_EQ(camera.angleX, c.expected) << c.start << " + " << c.step << " about x";
        EXPECT_EQ(camera.angleY, c.start) << "a turn about x leaves the heading";
        // Only angleX needs putting back, as the check before has shown angleY still at its start.
        camera.angleX = c.start;
        camera.rotate(0, c.step);
        EXPECT_EQ(camera.angleY, c.expected) << c.start << " + " << c.step << " about y";
    }
}

// The fourth components start at 0 as well; the eye's is 1 only once a position has been set, as
// the rotation cases expect.
TEST(Camera, StartsUnsetWithUnitZoomAndNinetyDegrees) {
    const Camera camera;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(camera.eye[i], 0.0);
        EXPECT_EQ(camera.center[i], 0.0);
        EXPECT_EQ(camera.up[i], 0.0);
    }
    EXPECT_EQ(camera.zoom, 1.0f);
    EXPECT_EQ(camera.fov, 90.0f);
    EXPECT_EQ(camera.angleX, 0.0f);
    EXPECT_EQ(camera.angleY, 0.0f);
}

}  // namespace
