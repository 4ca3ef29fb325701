// A picture of what the game shows: the front buffer read back with glReadPixels,
// written as a PPM file and turned into a PNG by ImageMagick's convert.
#pragma once

#include <string>

// Saves the window's picture as `pngPath`; false, with the reason on standard error,
// when it cannot. Also false for a picture of one colour only (nothing drawn).
bool saveScreenshot(const std::string& pngPath, int width, int height);
