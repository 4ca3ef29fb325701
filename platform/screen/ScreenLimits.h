// The largest screen the display can hold, side by side.
//
// Model: an X window's sides and pointer positions are 16-bit signed, so no screen side
// may pass 32767; the offscreen screen of ScreenWindow and the game's viewport must
// also fit the GL's renderbuffer and viewport limits. A side of 0 or less fits nothing.
#pragma once

struct ScreenLimit {
    int width;
    int height;
};

constexpr ScreenLimit xWindowLimit{32767, 32767};

// The X limit narrowed to the current GL context's renderbuffer and viewport limits.
ScreenLimit glScreenLimit();

// Whether a screen of width x height fits the limit (each side from 1 to its limit).
bool screenFits(int width, int height, const ScreenLimit& limit);
