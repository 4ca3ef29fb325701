/*
 * Draws the game's frames and keeps the projection matched to the window. display() chooses the
 * path from levelLoadPending, the game state and the help switch, and renderScene() tests the same
 * values again to choose what goes on the cleared screen, so a new kind of screen needs both
 * places changed. A pending load is tested first in both, which lets "loading" replace the start
 * screen or the scene.
 */
#include "game/Frame.h"

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <iostream>

#include "engine/ParticleSystem.h"
#include "engine/Shader.h"
#include "game/Globals.h"
#include "game/Hud.h"
#include "platform/screen/ScreenWindow.h"

namespace {

constexpr double nearPlane = 1.0;
constexpr double farPlane = 1000.0;

void drawLoadingOnly() {
    glDisable(GL_TEXTURE_2D);
    renderScene(false);
}

void drawScreenWithTextureProgram() {
    // Texture::bind() uses the active unit, so unit 1 is selected first and the sampler is set to
    // the same number, 1, while the program is in use.
    glActiveTexture(GL_TEXTURE1);
    glEnable(GL_TEXTURE_2D);
    glUseProgramObjectARB(textureProgram);
    const GLint texture0 = uniformLocation(textureProgram, "Texture0");
    glClientActiveTexture(GL_TEXTURE1);
    setUniform(texture0, 1);
    renderScene(false);
    glUseProgramObjectARB(0);
}

void advanceAndDrawParticles() {
    // Null until loadLevel() has made one, and also when its allocation failed.
    if (particleSystem == nullptr) return;
    if (gameState == Playing) particleSystem->updateAndDraw(renderSettings.blending, false);
    if (gameState == Paused) particleSystem->updateAndDraw(renderSettings.blending, true);
}

void reportGlError() {
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        std::cout << "GL Error: " << gluErrorString(error) << std::endl;
    }
}

}  // namespace

void display() {
    const bool screen2D = gameState == StartScreen || renderSettings.helpScreen == 1;
    if (levelLoadPending) {
        drawLoadingOnly();
    } else if (!screen2D) {
        renderShadowPass();
        renderFinalPass();
        glUseProgramObjectARB(0);
    } else {
        drawScreenWithTextureProgram();
    }
    swapScreenBuffers();
}

void renderScene(bool withHud) {
    firstFrameDrawn = true;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (levelLoadPending) {
        drawHud();
    } else if (renderSettings.helpScreen == 1 || gameState == StartScreen) {
        drawScreen2D();
    } else {
        theLevel.render(&renderSettings, withHud);
        if (withHud) drawHud();
        advanceAndDrawParticles();
    }
    reportGlError();
}

void setProjection(int width, int height) {
    // A height of 0 would divide by zero below; 1280 x 800 gives an aspect of 1.6.
    if (height == 0) height = 1;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    camera.fov = 90.0f;
    if (renderSettings.frustum == 0) {
        gluPerspective(camera.zoom * 90.0, aspect, nearPlane, farPlane);
    } else {
        glFrustum(0, windowWidth * aspect * camera.zoom, height * aspect * camera.zoom, 0,
                  nearPlane, farPlane);
    }
    glMatrixMode(GL_MODELVIEW);
}

void reshape(int width, int height) {
    windowWidth = width;
    windowHeight = height;
    setProjection(width, height);
    glViewport(0, 0, windowWidth, windowHeight);
    glMatrixMode(GL_MODELVIEW);
}

void drawScreen2D() {
    glPushMatrix();
    beginOrtho();
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    theLevel.setTextureFilter(0, true);
    theLevel.drawScreen(&renderSettings, windowWidth, windowHeight);
    // The filter chosen above is for this screen only, so the configured mode is put back.
    theLevel.setTextureFilter(renderSettings.mipmapMode, true);
    glEnable(GL_LIGHTING);
    // This pop matches no push in this function: it relies on beginOrtho() leaving one on the
    // projection stack. The modelview pop undoes the push at the top.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}
