// How a screen of the game's size is shown in a window of another size, and how
// pointer positions pass between the two.
//
// Model: the game's screen is scaled by one factor on both axes, as large as fits the
// window, and centred; the rest of the window is bars. Positions are pixels from the
// top-left corner, y downwards. The window's centre pixel and the screen's centre pixel
// (both halves rounded toward zero) correspond exactly, so a pointer put back to the
// screen centre stands at the window centre, and a pointer anywhere else in the window
// lands on the same side of the screen centre, on each axis, as it is of the window
// centre: every move away from the centre counts as one, whatever the scale. Positions
// map relative to the centres; window positions outside the picture are clamped to
// the screen's edge.
#pragma once

struct ScreenFit {
    int screenWidth;
    int screenHeight;
    int windowWidth;
    int windowHeight;
};

struct PixelRect {
    int x;
    int y;
    int width;
    int height;
};

struct PixelPoint {
    int x;
    int y;
};

// Where the screen's picture stands in the window.
PixelRect pictureInWindow(const ScreenFit& fit);

// The screen pixel that a window pixel shows (clamped to the screen).
PixelPoint windowToScreen(const ScreenFit& fit, int x, int y);

// The window pixel that shows a screen pixel (clamped to the window).
PixelPoint screenToWindow(const ScreenFit& fit, int x, int y);
