/*
 * Defines the state that input, loop and drawing share, with the values it has before set-up.
 * Several zero or null values mean "not set yet": setGameMode() and reshape() fill in the window
 * size, and loadLevel() makes and replaces the particle system.
 */
#include "game/Globals.h"

#include "engine/ParticleSystem.h"

// Objects with constructors, in the order they must be built before main runs: the
// level's default constructor creates the physics world.
Camera camera;
Light light;
Level theLevel;
BitmapFont pauseFont;
BitmapFont fpsFont;
BitmapFont notificationFont;
BitmapFont timeFont;
std::string notificationText;
Matrix4 lightProjectionMatrix;
Matrix4 lightViewMatrix;
Matrix4 cameraProjectionMatrix;
Matrix4 cameraViewMatrix;

GameState gameState = Playing;
RenderSettings renderSettings{};
int currentLevel = 1;
bool levelLoadPending = false;
bool firstFrameDrawn = false;
int livesLost = 0;

// Counts on from this value only until startFrameTiming() or the first tick sets it to 0.
int frameCounter = 50;
DWORD lastTickTime = 0;
double elapsedSinceTick = 0.0;
// 0 means no measurement yet, and measureFrameTime() then makes a first estimate.
double frameTime = 0.0;
double framesPerSecond = 0.0;
int clockHours = 0;
int clockMinutes = 0;
int clockSeconds = 0;
DWORD notificationTime = 0;

int windowWidth = 0;
int windowHeight = 0;
ParticleSystem* particleSystem = nullptr;
HWND gameWindow = nullptr;
HDC hudDeviceContext = nullptr;

GLuint shadowProgram = 0;
GLuint perPixelProgram = 0;
GLuint textureProgram = 0;
GLuint shadowMapTexture = 0;
GLuint shadowFramebuffer = 0;
// GL ignores values set at location -1, so an unset location does no harm.
int shadowMapUniform = -1;
int texture1Uniform = -1;
float polygonOffsetFactor = 2.0f;
float polygonOffsetUnits = 2.0f;
