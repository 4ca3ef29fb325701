// F1 to F9: the switched fields, their notification lines and side effects.
#include <gtest/gtest.h>

#include <cstring>

#include "GameDriver.h"
#include "platform/windows/Clock.h"

namespace {

using namespace game_test;

// Sends F1 to F9 through the special key callback and compares the global render settings, the
// notification and the display lists with what the presses should leave behind. The tests share
// those globals, so each one first calls startLevel or resetToStartScreen to get a known state.
// The tests on a running level rely on a level load restoring the default settings, which the last
// test checks by itself. Presses build on one another within a test, so a key's result depends on
// how often it was pressed before.
TEST(RenderSwitches, EachKeySwitchesItsFieldWithItsText) {
    struct Case {
        int key;
        int RenderSettings::*field;
        int expected;
        const char* text;
    };
    // The rows run in order on one level without a reset, so each expected value follows from the
    // presses before it. F5 goes 1, 2, 3, 4 and back to 0, while the first F6 gives 0 and the
    // first F9 gives 0, because renderMode starts at 2 and blending at 1.
    const Case cases[] = {
        {GLUT_KEY_F2, &RenderSettings::showFps, 1, ">> FPS ein"},
        {GLUT_KEY_F2, &RenderSettings::showFps, 0, ">> FPS aus"},
        {GLUT_KEY_F3, &RenderSettings::wireframe, 1, ">> Wireframe ein"},
        {GLUT_KEY_F3, &RenderSettings::wireframe, 0, ">> Wireframe aus"},
        {GLUT_KEY_F4, &RenderSettings::textureFilter, 1, ">> Texture: Nearest Neighbor"},
        {GLUT_KEY_F4, &RenderSettings::textureFilter, 0, ">> Texture: Bilinear"},
        {GLUT_KEY_F5, &RenderSettings::mipmapMode, 1, ">> MipMapping: GL_NEAREST_MIPMAP_LINEAR"},
        {GLUT_KEY_F5, &RenderSettings::mipmapMode, 2, ">> MipMapping: GL_NEAREST_MIPMAP_NEAREST"},
        {GLUT_KEY_F5, &RenderSettings::mipmapMode, 3, ">> MipMapping: GL_LINEAR_MIPMAP_LINEAR"},
        {GLUT_KEY_F5, &RenderSettings::mipmapMode, 4, ">> MipMapping: GL_LINEAR_MIPMAP_NEAREST"},
        {GLUT_KEY_F5, &RenderSettings::mipmapMode, 0, ">> MipMapping: aus"},
        {GLUT_KEY_F6, &RenderSettings::renderMode, 0, " >> Vertex Array"},
        {GLUT_KEY_F6, &RenderSettings::renderMode, 1, " >> Immediate Mode"},
        {GLUT_KEY_F6, &RenderSettings::renderMode, 2, " >> VBO "},
        {GLUT_KEY_F7, &RenderSettings::displayLists, 1, " >> DisplayLists: ein"},
        {GLUT_KEY_F7, &RenderSettings::displayLists, 0, " >> DisplayLists: aus"},
        {GLUT_KEY_F8, &RenderSettings::frustum, 1, " >> Frustum: ein"},
        {GLUT_KEY_F8, &RenderSettings::frustum, 0, " >> Frustum: aus"},
        {GLUT_KEY_F9, &RenderSettings::blending, 0, " >> Blending: aus"},
        {GLUT_KEY_F9, &RenderSettings::blending, 1, " >> Blending: ein"},
    };
    startLevel(1);
    for (const auto& c : cases) {
        specialKeys(c.key, 0, 0);
        EXPECT_EQ(renderSettings.*c.field, c.expected) << c.text;
        EXPECT_EQ(notificationText, c.text);
    }
}

TEST(RenderSwitches, F1SetsNoTextButRenewsTheNotificationTime) {
    startLevel(1);
    notificationText = "kept";
    notificationTime = 0;
    // With the clock held, the renewed time can be compared exactly; the 0 set before makes sure
    // that 1234 comes from this key press.
    holdClockAt(1234);
    specialKeys(GLUT_KEY_F1, 0, 0);
    releaseClock();
    EXPECT_EQ(renderSettings.helpScreen, 1);
    EXPECT_EQ(notificationText, "kept");
    EXPECT_EQ(notificationTime, 1234u);
    specialKeys(GLUT_KEY_F1, 0, 0);
    EXPECT_EQ(renderSettings.helpScreen, 0);
}

TEST(RenderSwitches, NothingHappensOnTheStartScreen) {
    resetToStartScreen();
    const RenderSettings before = renderSettings;
    notificationTime = 1500;
    for (int key = GLUT_KEY_F1; key <= GLUT_KEY_F9; ++key) specialKeys(key, 0, 0);
    EXPECT_EQ(std::memcmp(&before, &renderSettings, sizeof before), 0);
    EXPECT_EQ(notificationTime, 1500u);
}

TEST(RenderSwitches, DisplayListsAreRebuiltAfterEverySpecialKeyWhileOn) {
    startLevel(1);
    specialKeys(GLUT_KEY_F7, 0, 0);
    const GLuint firstMapList = theLevel.mapList;
    EXPECT_TRUE(glIsList(firstMapList));
    specialKeys(GLUT_KEY_UP, 0, 0);
    // The rebuild is recognised by the list's name, so the new map list must get a number other
    // than the old one.
    EXPECT_NE(theLevel.mapList, firstMapList) << "an arrow key recompiles the lists";
    EXPECT_TRUE(glIsList(theLevel.mapList));
    specialKeys(GLUT_KEY_F7, 0, 0);
    EXPECT_FALSE(glIsList(theLevel.mapList)) << "switching off deletes the lists";
}

TEST(RenderSwitches, ALevelLoadBringsBackTheDefaults) {
    startLevel(1);
    // One press each moves these five fields off their defaults, for example renderMode from 2 to
    // 0, so that the load has something to undo.
    for (int key : {GLUT_KEY_F2, GLUT_KEY_F3, GLUT_KEY_F5, GLUT_KEY_F6, GLUT_KEY_F8}) {
        specialKeys(key, 0, 0);
    }
    startLevel(2);
    const RenderSettings defaults{0, 0, 0, 0, 0, 2, 0, 0, 1};
    EXPECT_EQ(std::memcmp(&defaults, &renderSettings, sizeof defaults), 0);
}

}  // namespace
