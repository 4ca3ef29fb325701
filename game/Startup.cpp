/*
 * Brings the game up in a fixed order and then hands control to GLUT's main loop. setUpGame fills
 * the globals the callbacks work on: window, first level, shader programs and sound. A failed
 * check throws Exception, which skips the remaining steps and ends in startGame's handler.
 */
#include "game/Startup.h"

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <string>

#include "engine/Exception.h"
#include "game/Callbacks.h"
#include "game/Frame.h"
#include "game/GameLoop.h"
#include "game/GameMode.h"
#include "game/Globals.h"
#include "game/RequiredExtensions.h"
#include "platform/screen/ScreenWindow.h"
#include "platform/windows/Cursor.h"

namespace {

const char* const missingDevicesText =
    "Ihr System erfüllt leider nicht die Mindestanforderungen von Ostavel.\n"
    "Sie benötigen mindestens eine Maus und eine Tastatur!";

// GLUT answers device questions only once it is initialised (freeglut exits otherwise),
// so the check follows glutInit.
void requireKeyboardAndMouse() {
    const int keyboard = glutDeviceGet(GLUT_HAS_KEYBOARD);
    const int mouse = glutDeviceGet(GLUT_HAS_MOUSE);
    if (keyboard == 0 || mouse == 0) throw Exception(missingDevicesText);
}

// Needs a current GL context, so it follows setGameMode in setUpGame; the extension flags and the
// newer GL functions are usable only afterwards.
void initGlew() {
    const GLenum status = glewInit();
    if (status != GLEW_OK) {
        throw Exception(reinterpret_cast<const char*>(glewGetErrorString(status)));
    }
}

void registerInputAndIdle() {
    screenReshapeFunc(reshape);
    // A held key counts once, so holding F does not flicker the frame rate display.
    glutIgnoreKeyRepeat(1);
    glutKeyboardFunc(keyboard);
    glutSpecialFunc(specialKeys);
    // Puts the pointer at the centre that passiveMotion measures from before the motion callback
    // is registered.
    SetCursorPos(windowWidth / 2, windowHeight / 2);
    screenMouseFunc(mouse);
    screenPassiveMotionFunc(passiveMotion);
    glutIdleFunc(idle);
}

// The first level is built by name now that GLEW and the GL context exist; its models
// are loaded only when play begins.
void loadFirstLevelObject() {
    // currentLevel 1 gives the name "level1".
    const std::string name = "level" + std::to_string(currentLevel);
    theLevel = Level(name.c_str(), currentLevel);
}

// Each program takes two steps: createProgram returns a handle for the vertex shader, and
// addShader gets that handle back together with the fragment shader. The table holds the addresses
// of the global handles, so the results land there directly.
void buildPrograms() {
    struct ProgramFiles {
        GLuint* handle;
        const char* vertexShader;
        const char* fragmentShader;
    };
    const ProgramFiles programs[] = {
        {&shadowProgram, "./Shader/ShadowMapping.vert", "./Shader/ShadowMapping.frag"},
        {&perPixelProgram, "./Shader/PerPixelShader.vert", "./Shader/PerPixelShader.frag"},
        {&textureProgram, "./Shader/TextureShader.vert", "./Shader/TextureShader.frag"},
    };
    for (const auto& program : programs) {
        *program.handle = Level::createProgram(program.vertexShader, true);
        *program.handle = Level::addShader(program.fragmentShader, false, *program.handle);
    }
}

}  // namespace

// The order matters: glutInit before the device check, initGlew before the extension check and
// shadow mapping, and the level object before its start screen is loaded.
void setUpGame(int argc, char** argv) {
    glutInit(&argc, argv);
    requireKeyboardAndMouse();
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL);
    setGameMode(true);
    glutDisplayFunc(display);
    initGraphics();
    initGlew();
    requireExtensions();
    initShadowMapping();
    registerInputAndIdle();
    gameState = StartScreen;
    loadFirstLevelObject();
    theLevel.loadStartScreen();
    buildPrograms();
    initSound();
    startFrameTiming();
}

// Returns 0 after a failed start-up too, so the exit code does not tell the two apart.
int startGame(int argc, char** argv) {
    try {
        setUpGame(argc, argv);
        glutMainLoop();
    } catch (Exception) {
        showError(Exception(0));
    }
    return 0;
}
