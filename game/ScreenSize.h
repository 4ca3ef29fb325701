// The configured screen size against the largest screen the display can hold.
//
// A side beyond the limit is a bad configuration and a fatal start-up failure, told in
// words that name the size and the limit. A side of 0 or less (a Width or Height that
// is no number included) is no size at all: the window's own size stands in for the
// screen then, as before, so it is no failure here.
#pragma once

#include <string>

#include "platform/screen/ScreenLimits.h"

// The fatal message for a screen beyond the limit; empty where the size is no failure.
std::string screenSizeRefusal(int width, int height, const ScreenLimit& limit);

// Throws Exception with screenSizeRefusal's message where it has one.
void requireScreenSize(int width, int height, const ScreenLimit& limit);
