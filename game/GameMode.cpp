#include "game/GameMode.h"

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <cstdlib>
#include <iostream>

#include "game/Globals.h"
#include "game/ScreenSize.h"
#include "platform/screen/ScreenLimits.h"
#include "platform/screen/ScreenWindow.h"
#include "platform/windows/Ini.h"

namespace {

// Read whole: a value cut to a buffer's length would be taken for another number
// ("0...040000" cut after its zeros plays as 400 pixels wide).
std::string readWindowValue(const IniDocument& config, const char* key, const char* defaultValue) {
    return iniValue(config, "Gaming_Window", key, defaultValue);
}

// GLUT switches display modes only through XF86VidMode; without it no game-mode
// window exists, and a full-screen window showing a screen of the configured size
// takes its place.
void openFullScreenWindowInstead(const GameModeConfig& config) {
    std::cout << "Gamemode nicht verfuegbar: Vollbildfenster " << config.width.pixels << "x"
              << config.height.pixels << std::endl;
    openScreenWindow(config.width.pixels, config.height.pixels);
}

}  // namespace

GameModeConfig readGameModeConfig(const char* configFile) {
    const IniDocument config = IniDocument::read(configFile);
    const std::string width = readWindowValue(config, "Width", "1280");
    const std::string height = readWindowValue(config, "Height", "800");
    const std::string freq = readWindowValue(config, "Freq", "60");
    return {width + "x" + height + ":32" + "@" + freq, readScreenSide(width),
            readScreenSide(height)};
}

void setGameMode(bool enter) {
    if (!enter) {
        glutLeaveGameMode();
        return;
    }
    const GameModeConfig config = readGameModeConfig();
    windowWidth = config.width.pixels;
    windowHeight = config.height.pixels;
    std::cout << "Gamemode: " << config.modeString << std::endl;

    // Beyond what an X window can hold, no window is made; beyond what the GL can hold,
    // the window is there, but nothing of the screen's size.
    requireScreenSize(config.width, config.height, xWindowLimit);
    glutGameModeString(config.modeString.c_str());
    glutEnterGameMode();
    if (!glutGameModeGet(GLUT_GAME_MODE_ACTIVE)) openFullScreenWindowInstead(config);
    requireScreenSize(config.width, config.height, glScreenLimit());
}

void quitGame() {
    glutLeaveGameMode();
    std::exit(0);
}
