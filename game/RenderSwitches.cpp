// F1 to F9 switch the render settings at run time, each confirmed by a notification
// line; every special key outside the start screen renews the notification time and
// recompiles the display lists while they are on.
#include <GL/glew.h>
#include <GL/freeglut.h>

#include "game/Callbacks.h"
#include "game/Globals.h"
#include "platform/windows/Clock.h"

namespace {

// Only the value 1 counts as on; other values pick the off text.
const char* onOff(int value, const char* on, const char* off) { return value == 1 ? on : off; }

// Sets no text of its own, yet specialKeys renews the time, so the previous notification shows
// again.
void switchHelpScreen() { renderSettings.helpScreen = flipped(renderSettings.helpScreen); }

void switchFps() {
    renderSettings.showFps = flipped(renderSettings.showFps);
    notificationText = onOff(renderSettings.showFps, ">> FPS ein", ">> FPS aus");
    glutPostRedisplay();
}

void switchWireframe() {
    renderSettings.wireframe = flipped(renderSettings.wireframe);
    notificationText = onOff(renderSettings.wireframe, ">> Wireframe ein", ">> Wireframe aus");
    glutPostRedisplay();
}

void switchTextureFilter() {
    renderSettings.textureFilter = flipped(renderSettings.textureFilter);
    // Shares setTextureFilter with switchMipmapMode, which passes true as the second argument
    // where this passes false.
    theLevel.setTextureFilter(renderSettings.textureFilter, false);
    notificationText = onOff(renderSettings.textureFilter, ">> Texture: Nearest Neighbor",
                             ">> Texture: Bilinear");
}

// Steps through the modes 0 to 4 and back to 0. The mode is also the index into texts, so the
// order of the texts must match the values setTextureFilter expects.
void switchMipmapMode() {
    static const char* const texts[] = {
        ">> MipMapping: aus",
        ">> MipMapping: GL_NEAREST_MIPMAP_LINEAR",
        ">> MipMapping: GL_NEAREST_MIPMAP_NEAREST",
        ">> MipMapping: GL_LINEAR_MIPMAP_LINEAR",
        ">> MipMapping: GL_LINEAR_MIPMAP_NEAREST",
    };
    renderSettings.mipmapMode += 1;
    // The wrap comes before the value is used: 4 becomes 5 and then 0, so neither the level nor
    // the table sees 5.
    if (renderSettings.mipmapMode > 4) renderSettings.mipmapMode = 0;
    theLevel.setTextureFilter(renderSettings.mipmapMode, true);
    notificationText = texts[renderSettings.mipmapMode];
}

// initGraphics starts with mode 2, so the first press wraps to 0 and reports the vertex array.
void switchRenderMode() {
    static const char* const texts[] = {" >> Vertex Array", " >> Immediate Mode", " >> VBO "};
    renderSettings.renderMode += 1;
    if (renderSettings.renderMode > 2) renderSettings.renderMode = 0;
    notificationText = texts[renderSettings.renderMode];
}

void switchDisplayLists() {
    renderSettings.displayLists = flipped(renderSettings.displayLists);
    notificationText =
        onOff(renderSettings.displayLists, " >> DisplayLists: ein", " >> DisplayLists: aus");
    // Only switching off is handled here; after switching on, specialKeys builds the lists once
    // this function returns.
    if (renderSettings.displayLists == 0) theLevel.deleteDisplayLists();
}

void switchFrustum() {
    renderSettings.frustum = flipped(renderSettings.frustum);
    notificationText = onOff(renderSettings.frustum, " >> Frustum: ein", " >> Frustum: aus");
}

void switchBlending() {
    renderSettings.blending = flipped(renderSettings.blending);
    notificationText = onOff(renderSettings.blending, " >> Blending: ein", " >> Blending: aus");
}

}  // namespace

void specialKeys(int key, int, int) {
    if (gameState == StartScreen) return;

    // The order is that of the keys F1 to F9: F5 gives index 4, switchMipmapMode. A new switch
    // must go in at its key's place.
    static void (*const switches[])() = {
        switchHelpScreen, switchFps,         switchWireframe, switchTextureFilter, switchMipmapMode,
        switchRenderMode, switchDisplayLists, switchFrustum,  switchBlending,
    };
    // The range test keeps other special keys, such as the arrows, from indexing outside the
    // table.
    if (key >= GLUT_KEY_F1 && key <= GLUT_KEY_F9) switches[key - GLUT_KEY_F1]();

    // Follows the switch so that the lists are compiled with the settings just changed.
    if (renderSettings.displayLists == 1) theLevel.buildDisplayLists(&renderSettings);
    // Taken after the rebuild, so a slow compile does not use up the notification's display time.
    notificationTime = timeGetTime();
}
