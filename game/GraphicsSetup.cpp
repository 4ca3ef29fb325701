// The graphics set-up: run at start-up and again at every level load, so that every
// level begins with the same GL state, camera pose, light, fonts and render switches.
#include <GL/glew.h>

#include <iostream>
#include <new>

#include "engine/LightModel.h"
#include "engine/ParticleSystem.h"
#include "game/Callbacks.h"
#include "game/Globals.h"
#include "platform/fonts/GameWindow.h"
#include "platform/windows/Cursor.h"

namespace {

constexpr int particleCapacity = 400;

void setUpCamera() {
    camera.setEye(0, 15, 10);
    camera.setCenter(0, -10, 0);
    camera.setUp(0, 1, 0);
    camera.angleX = 0;
    camera.angleY = 0;
}

void setUpLight() {
    light = Light(GL_LIGHT0, 1, 0);
    light.setAmbient(0.3f, 0.3f, 0.3f, 1);
    light.setDiffuse(1, 1, 1, 1);
    light.setSpecular(1, 1, 1, 1);
    light.setPosition(-10, 24, 10, true);
    light.setDirection(0, 0, 0);

    LightModel lightModel;
    lightModel.setFlags(true, false, true);
    lightModel.setAmbient(0.3f, 0.3f, 0.3f, 1);
    lightModel.apply();
    light.apply();
}

void setUpDepthAndBlending() {
    glEnable(GL_BLEND);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}

struct FontSetup {
    BitmapFont* font;
    const char* consoleLine;
    int height;
    int weight;
    float red, green, blue;
    float x, y;
};

// Placed in float: before the first reshape the size is config.ini's, and a side of 0 or
// less (no size) may be as low as INT_MIN, where w - 30 in int would overflow.
void buildFonts() {
    const float w = static_cast<float>(windowWidth);
    const float h = static_cast<float>(windowHeight);
    const FontSetup fonts[] = {
        {&pauseFont, "loading Font: Pause... ", -60, 700, 1, 0, 0, float(windowWidth / 2),
         float(windowHeight / 2)},
        {&fpsFont, "loading Font: FPS... ", -20, 400, 0, 0, 1, w - 30, h},
        {&notificationFont, "loading Font: Benachrichtung Fx-Taste... ", -15, 700, 0, 0, 1, 100,
         30},
        {&timeFont, "loading Font: Time... ", -40, 400, 0, 0, 1, w - 100, 60},
    };
    for (const auto& setup : fonts) {
        std::cout << setup.consoleLine << std::endl;
        *setup.font = BitmapFont();
        setup.font->build(setup.height, "Arial", hudDeviceContext, setup.weight);
        setup.font->setColour(setup.red, setup.green, setup.blue);
        setup.font->setPosition(setup.x, setup.y);
    }
}

void resetRenderSettings() {
    renderSettings = RenderSettings{};
    renderSettings.blending = 1;
}

}  // namespace

void initGraphics() {
    glClearColor(0, 0, 0, 0);
    glShadeModel(GL_SMOOTH);
    setUpCamera();
    setUpLight();
    setUpDepthAndBlending();

    gameWindow = FindWindowA("GLUT", "GLUT");
    hudDeviceContext = GetDC(gameWindow);
    buildFonts();
    std::cout << "Breite: " << windowWidth << " Hoehe: " << windowHeight << std::endl;

    resetRenderSettings();
    SetCursorPos(windowWidth / 2, windowHeight / 2);
    delete particleSystem;
    particleSystem = new (std::nothrow) ParticleSystem(particleCapacity);
    renderSettings.renderMode = 2;
}
