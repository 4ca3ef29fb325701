// The configured screen size against the largest screen the display can hold.
//
// A side is the whole number its config.ini text starts with, read as atoi reads it
// (blanks, a sign, digits; no number is 0), but judged as written: a number past the int
// range is held at the range's end instead of wrapping, and a refusal names the number
// as it stands in the file (one of more than 20 characters by its first and last eight
// and its count of digits, so that the message stays readable). A side beyond the limit
// is a bad configuration and a fatal start-up failure, told in words that name the size
// and the limit. A side of 0 or less (a Width or Height that is no number included) is
// no size at all: the window's own size stands in for the screen then, as before, so it
// is no failure here.
#pragma once

#include <string>

#include "platform/screen/ScreenLimits.h"

struct ScreenSide {
    int pixels;           // the number, held to the int range
    std::string written;  // the number as it stands (sign and digits); "0" where there is none
};

ScreenSide readScreenSide(const std::string& text);

// The fatal message for a screen beyond the limit; empty where the size is no failure.
std::string screenSizeRefusal(const ScreenSide& width, const ScreenSide& height,
                              const ScreenLimit& limit);

// Throws Exception with screenSizeRefusal's message where it has one.
void requireScreenSize(const ScreenSide& width, const ScreenSide& height, const ScreenLimit& limit);
