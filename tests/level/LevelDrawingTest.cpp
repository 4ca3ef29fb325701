// Drawing a fixture level in a real GL window: both passes, the physics step of the
// depth pass and the world time it covers, the vanishing gate, display lists, and the
// 2D screens.
#include <gtest/gtest.h>

#include <algorithm>

#include "GlFrames.h"
#include "SceneActors.h"
#include "SquareModels.h"
#include "TempFiles.h"
#include "level/ActorFlags.h"

#include <GL/glu.h>

namespace {

RenderSettings defaultSettings() {
    return {0, 0, 0, 0, 0, 2, 0, 0, 1};
}

// The GL state the game's frame leaves for the level: lit, depth-tested, blended,
// texture unit 1 active, and a camera high above the board looking down.
void setUpFrame() {
    glViewport(0, 0, frameSize, frameSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 1, 1, 500);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 40, 0.01, 0, 0, 0, 0, 1, 0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE1);
    glClientActiveTexture(GL_TEXTURE1);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::size_t litPixels(const std::vector<unsigned char>& pixels) {
    std::size_t lit = 0;
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        if (pixels[at] || pixels[at + 1] || pixels[at + 2])
            ++lit;
    }
    return lit;
}

// One floor, a wall, three artefacts and the end point at (5, 0, -5).
const char* drawingMapInfo =
    "[Boeden]\nAnzahl=1\n"
    "[Boden1]\nsizeX=10\nsizeY=0.5\nsizeZ=10\nposX=0\nposY=-0.5\nposZ=0\n"
    "[Hintergrund]\nX=40\nY=30\nZ=40\n"
    "[Endpunkt]\nX=5\nY=0\nZ=-5\n"
    "[Artefakte]\nAnzahl=3\n"
    "[Artefakt1]\nX=-5\nY=1\nZ=-5\n"
    "[Artefakt2]\nX=5\nY=1\nZ=5\n"
    "[Artefakt3]\nX=0\nY=1\nZ=5\n";

// Level 1's models, each a square of its own colour, placed as the level places them.
void giveSquareModels(Level& level) {
    level.mapModel = squareModel({0.6f, 0.4f, 0.2f}, 10);
    level.blockerModel = squareModel({1, 0, 0}, 1, 1);
    level.exitModel = squareModel({0, 1, 1}, 1);
    level.artefactModel = squareModel({1, 1, 0}, 0.5f);
    level.sphereModel = squareModel({1, 1, 1}, 0.3f);
    level.propA = squareModel({0.5f, 0.2f, 0}, 1, 1);
    level.propB = squareModel({1, 0, 1}, 2, 3);
    for (Model* wall : {&level.wallLeftModel, &level.wallRightModel, &level.wallFrontModel,
                        &level.wallBackModel, &level.topModel, &level.bottomModel}) {
        *wall = squareModel({0.3f, 0.3f, 0.5f}, 40);
    }
}

class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        mapFile = writeFile(freshFolder("drawing") / "map.info", drawingMapInfo);
        level.levelName = "level1";
        level.levelNo = 1;
        level.timeStep = 0.016f;
        level.gateShrinkScale = 1.0;  // as a load leaves them
        level.gateShrinkLift = 0.5;
        level.readLevelInfo(mapFile);
        placeActors();
        giveSquareModels(level);
        setUpFrame();
    }

    void TearDown() override { EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)); }

    // The floors on a level board, and the ball above it, as a load places them.
    void placeActors() {
        clearScene(level);
        clearTouched(level, "Absturz");
        level.tiltX = level.tiltZ = 0;
        testing::internal::CaptureStdout();
        level.readFloors(mapFile.c_str());
        const float ballStart[3] = {0, 10, 0};
        level.createSphere(ballStart, 2.3f, nullptr, "Sphere");
        testing::internal::GetCapturedStdout();
    }

    float ballHeight() { return positionOf(level, "Sphere").y; }

    std::string mapFile;
    Level level;
    RenderSettings settings = defaultSettings();
};

TEST_F(Drawing, BothPassesDrawWithoutErrorAndLeaveTheStackAsFound) {
    for (int renderMode : {0, 1, 2}) {
        for (int wireframe : {0, 1}) {
            settings.renderMode = renderMode;
            settings.wireframe = wireframe;
            GLint depthBefore = 0;
            glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
            level.render(&settings, false);
            level.render(&settings, true);
            GLint depthAfter = 0;
            glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
            EXPECT_EQ(depthAfter, depthBefore);
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR))
                << "render mode " << renderMode << " wireframe " << wireframe;
        }
    }
}

TEST_F(Drawing, OnlyTheDepthPassStepsThePhysics) {
    const float start = ballHeight();
    level.render(&settings, false);
    const float afterDepthPass = ballHeight();
    EXPECT_LT(afterDepthPass, start);
    level.render(&settings, true);
    EXPECT_EQ(ballHeight(), afterDepthPass);
}

// The ball lands on the board at full tilt and rolls off it. Each pointer motion
// between two frames tilts the board (here pushing on at the limit, so the tilt is
// dropped) and starts a step of its own; the world must still advance by the frame's
// step, so the fall takes the same frames however many motions come.
TEST_F(Drawing, TheBallFallsOffInTheSameFramesWhateverTheMotionsBetweenThem) {
    constexpr int frameLimit = 1000;
    registerContactReport();
    const auto framesUntilFall = [&](int motionsPerFrame) {
        placeActors();
        level.tiltBoard(20.0, 0.0);  // the board's +z side down by ten degrees
        for (int frame = 1; frame <= frameLimit; ++frame) {
            for (int motion = 0; motion < motionsPerFrame; ++motion)
                level.tiltBoard(1.0, 0.0);
            level.render(&settings, false);
            level.render(&settings, true);
            if (level.hasFallen())
                return frame;
        }
        return frameLimit + 1;
    };
    const int withoutMotion = framesUntilFall(0);
    EXPECT_LE(withoutMotion, frameLimit) << "the ball never fell";
    for (int motionsPerFrame : {1, 10, 100}) {
        EXPECT_NEAR(framesUntilFall(motionsPerFrame), withoutMotion, 1)
            << motionsPerFrame << " motions a frame";
    }
}

TEST_F(Drawing, LevelWithoutFloorsOrBallStillDraws) {
    clearScene(level);
    level.render(&settings, false);
    level.render(&settings, true);
}

TEST_F(Drawing, VanishingGateIsDrawnInExactly500Passes) {
    clearScene(level);  // nothing moves: every pass sends the same primitives but the gate
    level.artefacts.clear();
    level.artefactCount = 0;
    std::vector<std::size_t> polygonsPerPass;
    for (int pass = 0; pass < 502; ++pass) {
        polygonsPerPass.push_back(
            feedbackPolygons([&] { level.render(&settings, pass % 2 == 1); }).size());
    }
    const std::size_t withoutGate = polygonsPerPass.back();
    const auto passesWithGate = std::count_if(polygonsPerPass.begin(), polygonsPerPass.end(),
                                              [&](std::size_t n) { return n == withoutGate + 2; });
    EXPECT_EQ(passesWithGate, 500);
    EXPECT_EQ(polygonsPerPass[499], withoutGate + 2);
    EXPECT_EQ(polygonsPerPass[500], withoutGate);
    EXPECT_LE(level.gateShrinkScale, 0.0);
    EXPECT_GT(level.gateShrinkScale, -0.002);
    EXPECT_NEAR(level.gateShrinkLift, 5.5, 1e-9);
}

TEST_F(Drawing, GateAngleWrapsOnlyAbove360) {
    level.artefacts.clear();
    level.artefactCount = 0;
    level.gateShrinkAngle = 350;
    level.render(&settings, true);
    EXPECT_EQ(level.gateShrinkAngle, 360.0);
    level.render(&settings, true);
    EXPECT_EQ(level.gateShrinkAngle, 0.0);
}

TEST_F(Drawing, DisplayListsGiveTheSamePicture) {
    level.render(&settings, false);  // the ball's pose for both pictures
    for (int renderMode : {0, 1, 2}) {
        settings.renderMode = renderMode;
        settings.displayLists = 0;
        setUpFrame();
        level.render(&settings, true);
        const std::vector<unsigned char> direct = framePixels();

        settings.displayLists = 1;
        level.buildDisplayLists(&settings);
        setUpFrame();
        level.render(&settings, true);
        EXPECT_EQ(framePixels(), direct) << "render mode " << renderMode;
        EXPECT_GT(litPixels(direct), frameSize * frameSize / 4);  // the board, not an empty frame
    }
}

}  // namespace
