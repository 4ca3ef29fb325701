// The game application's globals: the objects built before main runs (in the order
// of their definitions in Globals.cpp, destroyed in reverse), and the plain state of
// the loop, the timing, the clock, the screen and the shadow mapping.
#pragma once

#include <GL/glew.h>

#include <string>

#include "engine/BitmapFont.h"
#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/Matrix4.h"
#include "engine/RenderSettings.h"
#include "game/GameState.h"
#include "level/Level.h"
#include "platform/windows/WinTypes.h"

class ParticleSystem;

extern Camera camera;
extern Light light;
extern Level theLevel;
extern BitmapFont pauseFont;
extern BitmapFont fpsFont;
extern BitmapFont notificationFont;
extern BitmapFont timeFont;
extern std::string notificationText;
extern Matrix4 lightProjectionMatrix;
extern Matrix4 lightViewMatrix;
extern Matrix4 cameraProjectionMatrix;
extern Matrix4 cameraViewMatrix;

extern GameState gameState;
extern RenderSettings renderSettings;
extern int currentLevel;
extern bool levelLoadPending;
extern bool firstFrameDrawn;
extern int livesLost;

extern int frameCounter;
extern DWORD lastTickTime;  // clock reading (ms) at the last timing tick
extern double elapsedSinceTick;
extern double frameTime;
extern double framesPerSecond;
extern int clockHours;
extern int clockMinutes;
extern int clockSeconds;
extern DWORD notificationTime;  // clock reading (ms) at the last special key

extern int windowWidth;
extern int windowHeight;
extern ParticleSystem* particleSystem;
extern HWND gameWindow;
extern HDC hudDeviceContext;

extern GLuint shadowProgram;
extern GLuint perPixelProgram;
extern GLuint textureProgram;
extern GLuint shadowMapTexture;
extern GLuint shadowFramebuffer;
extern int shadowMapUniform;
extern int texture1Uniform;
extern float polygonOffsetFactor;
extern float polygonOffsetUnits;
