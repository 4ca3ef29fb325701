// The display lists' life and the 2D start and help screens, in the test window.
#include <gtest/gtest.h>

#include <algorithm>

#include "GlFrames.h"
#include "level/Level.h"

#include <GL/glu.h>

namespace {

RenderSettings defaultSettings() {
    return {0, 0, 0, 0, 0, 2, 0, 0, 1};
}

TEST(DisplayLists, RebuildAndDeleteFreeTheLists) {
    Level level;
    const RenderSettings settings = defaultSettings();
    level.buildDisplayLists(&settings);
    const std::vector<GLuint> first = {level.sphereList, level.mapList,      level.blockerList,
                                       level.exitList,   level.artefactList, level.roomList,
                                       level.propBList,  level.propAList};
    for (GLuint list : first)
        EXPECT_TRUE(glIsList(list));
    level.buildDisplayLists(&settings);
    const std::vector<GLuint> second = {level.sphereList, level.mapList,      level.blockerList,
                                        level.exitList,   level.artefactList, level.roomList,
                                        level.propBList,  level.propAList};
    for (GLuint list : first) {
        const bool reused = std::find(second.begin(), second.end(), list) != second.end();
        EXPECT_EQ(glIsList(list) == GL_TRUE, reused) << list;
    }
    level.deleteDisplayLists();
    for (GLuint list : second)
        EXPECT_FALSE(glIsList(list)) << list;
    level.deleteDisplayLists();  // a second delete frees nothing more
}

// A one-triangle model whose first vertex is (x, y, z).
Model triangleAt(float x, float y, float z) {
    Model model;
    model.allocate(1);
    model.setAmbient(0, 1, 1, 1, 1);
    model.setDiffuse(0, 1, 1, 1, 1);
    model.setSpecular(0, 0, 0, 0, 1, 10);
    model.setEmission(0, 1, 1, 1, 1);
    model.vertexCounts[0] = 3;
    model.positions[0] = {x, y, z, x + 1, y, z, x, y, z + 1};
    model.normals[0] = {0, 1, 0, 0, 1, 0, 0, 1, 0};
    model.texCoords[0] = {0, 0, 1, 0, 0, 1};
    return model;
}

// Window pixels with the origin at the top left and y down, as the screens are drawn.
std::vector<std::vector<FeedbackVertex>> drawScreenOnce(Level& level, RenderSettings& settings,
                                                        int width, int height) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, width, height, 0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glViewport(0, 0, width, height);
    return feedbackPolygons([&] { level.drawScreen(&settings, width, height); });
}

TEST(Screens, ModelPointLandsWhereTheScreenFormulaSays) {
    Level level;
    level.startModel = triangleAt(0.5f, 7.0f, -0.25f);
    level.helpModel = triangleAt(-1.0f, 0.0f, 1.0f);
    RenderSettings settings = defaultSettings();
    const int width = 255;  // odd: the half is an integer division
    const int height = 200;

    const auto start = drawScreenOnce(level, settings, width, height);
    ASSERT_EQ(start.size(), 1u);
    // Model x to the right, model z down, model y dropped; feedback y counts upward.
    EXPECT_NEAR(start[0][0].x, 127 + 0.125 * width * 0.5, 1e-3);
    EXPECT_NEAR(height - start[0][0].y, 100 + 0.1675 * height * -0.25, 1e-3);

    settings.helpScreen = 1;
    const auto help = drawScreenOnce(level, settings, width, height);
    ASSERT_EQ(help.size(), 1u);
    EXPECT_NEAR(help[0][0].x, 127 - 0.125 * width, 1e-3);
    EXPECT_NEAR(height - help[0][0].y, 100 + 0.1675 * height, 1e-3);
    glViewport(0, 0, frameSize, frameSize);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
