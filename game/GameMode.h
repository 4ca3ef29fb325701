// The full-screen game mode and its configuration in "./config.ini".
//
// The mode string is Width "x" Height ":32" "@" Freq, from section "Gaming_Window";
// Width and Height are also the screen size (read as game/ScreenSize.h says, so "abc"
// gives 0).
// Where GLUT cannot switch the display mode (no XF86VidMode, as under Xvfb and most
// current desktops), a full-screen window stands in that shows a screen of the
// configured size, scaled to fit (platform/screen/ScreenWindow.h).
#pragma once

#include <string>

#include "game/ScreenSize.h"

struct GameModeConfig {
    std::string modeString;
    ScreenSide width;
    ScreenSide height;
};

// Reads the configuration from configFile; missing file, section or key give the defaults.
GameModeConfig readGameModeConfig(const char* configFile = "./config.ini");

// true: reads the configuration, sets the screen size, prints "Gamemode: " and enters
// the game mode; false: leaves it. Throws Exception for a screen size beyond what the
// display can hold (game/ScreenSize.h).
void setGameMode(bool enter);

// Leaves the game mode and ends the program with exit code 0.
[[noreturn]] void quitGame();
