// Pointer positions against the game's own motion callback: every heading sector, every
// direction of step, and the steps that the game would drop at the tilt limits.
#include <GL/glew.h>  // before any other GL header

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cmath>

#include "game/Callbacks.h"
#include "game/Globals.h"
#include "tests/player/steering/PointerSteering.h"

namespace {

// The game's motion callback asks GLUT about the window, so GLUT is set up (without a
// window, the pointer is not warped).
void setUpGlut() {
    int argc = 1;
    char name[] = "test_player";
    char* argv[] = {name, nullptr};
    glutInit(&argc, argv);
}

// The game as it plays, with a measured frame time.
void playing() {
    gameState = Playing;
    firstFrameDrawn = true;
    framesPerSecond = 50;
    frameTime = 0.02;
    windowWidth = 1280;
    windowHeight = 800;
    theLevel.setTimeStep(frameTime);
}

// The tilt change that one motion to the pointer position makes in the game.
Tilt tiltChange(PointerPosition pointer) {
    theLevel.tiltX = 0;
    theLevel.tiltZ = 0;
    passiveMotion(pointer.x, pointer.y);
    return {theLevel.tiltX, theLevel.tiltZ};
}

TEST(PointerSteering, EachMotionTiltsTheBoardByTheStepsAskedUnderEveryHeading) {
    setUpGlut();
    playing();
    const double d = frameTime * 81.52;
    const double headings[] = {0,   45,    45.5, 90,  135,   135.5, 180,
                               225, 225.5, 300,  315, 315.5, -30,   -100};
    const TiltSteps cases[] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                               {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    for (const double heading : headings) {
        camera.angleY = static_cast<float>(heading);
        for (const TiltSteps steps : cases) {
            SCOPED_TRACE("heading " + std::to_string(heading) + ", steps " +
                         std::to_string(steps.x) + ", " + std::to_string(steps.z));
            const auto pointer = pointerFor(steps, camera.angleY, 640, 400);
            ASSERT_TRUE(pointer.has_value());
            const Tilt change = tiltChange(*pointer);
            EXPECT_DOUBLE_EQ(change.x, steps.x * d);
            EXPECT_DOUBLE_EQ(change.z, steps.z * d);
        }
    }
}

TEST(PointerSteeringSteps, NoMotionWithoutAStep) {
    EXPECT_FALSE(pointerFor({0, 0}, 0.0, 640, 400).has_value());
}

TEST(PointerSteeringSteps, StepsGoTowardsTheWantedTiltWithinTheLimits) {
    struct Case {
        double current, wanted, step;
        int expected;
    };
    const Case cases[] = {
        {0, 10, 1.6, 1},                         // far below
        {0, -10, 1.6, -1},                       // far above
        {5, 5.7, 1.6, 0},                        // within half a step
        {5, 5.9, 1.6, 1},                        // beyond half a step
        {19, 20, 1.6, 0},                        // the step would pass the limit: the game drops it
        {-19, -20, 1.6, 0}, {18.4, 20, 1.6, 1},  // exactly to the limit is allowed
        {0, 10, 25, 0},                          // a step beyond the limit is never taken
        {0, 10, 0, 0},                           // no frame time measured yet
        {0, 10, NAN, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stepTowards(c.current, c.wanted, c.step), c.expected)
            << c.current << " -> " << c.wanted << " by " << c.step;
    }
}

}  // namespace
