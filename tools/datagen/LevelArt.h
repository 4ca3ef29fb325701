// What each level looks like: its texture folder (file name and painter for every
// texture that the level's ".info" files name) and the shared start-screen folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/datagen/Image.h"

struct NamedTexture {
    std::string file;  // bare file name, as the ".info" files name it
    std::function<Image()> paint;
};

// The textures of "./models/level<n>/texture/" for the levels 1 and 2.
std::vector<NamedTexture> levelTextures(int level);

// The textures of the start-screen folder "./models/texture/" other than the two
// screens: the ball's shell.
std::vector<NamedTexture> sharedTextures();
