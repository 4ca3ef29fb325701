// The start screen and the help screen, laid out for the game's default 1280 x 800
// window and painted onto 1024 x 1024 textures that the screen models stretch back.
// The start screen's Play and Exit buttons cover exactly the areas in which the game
// takes a click on them, placed by the points of "./models/start.info".
#pragma once

#include <string>

#include "tools/datagen/Image.h"
#include "tools/datagen/WindowCanvas.h"

constexpr int kScreenWindowWidth = 1280;
constexpr int kScreenWindowHeight = 800;
constexpr int kScreenTextureSize = 1024;

struct StartButtons {
    int playX = 0, playY = 0, exitX = 0, exitY = 0;
};

// The click areas around the button points: Play from 20 above its point to 80 below,
// Exit from its point to 100 below, both from 50 left of the point to 150 right of it.
WindowRect playArea(const StartButtons& buttons);
WindowRect exitArea(const StartButtons& buttons);

Image paintStartScreen(const StartButtons& buttons, const std::string& fontDir);
Image paintHelpScreen(const std::string& fontDir);
