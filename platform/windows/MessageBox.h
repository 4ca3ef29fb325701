// A modal message box in the manner of MessageBoxA, on Xlib.
//
// Contract: the caption and the text always go to standard error as
// "<caption>: <text>". When an X display can be opened, a window titled with the
// caption, centred on the display, shows the text and an OK button, and the call
// returns when the user clicks OK, presses Return, Escape or Space, or closes the
// window. Line feeds start new lines, a line wider than the display is broken at
// blanks, and lines past what the display's height holds are left out, the last one
// shown ending in "...", so that the whole box lies on any display from 122 x 106
// pixels up. Each way the box is centred where the display holds it: one too wide
// starts at the display's left edge, one too high at its top edge, and each stays
// centred the other way (at 4000 x 100 the box is centred across, at the top). Without
// a display the call returns at once. The owner window and the style are accepted and
// not used beyond that: there is always one OK button. The return value is IDOK.
#pragma once

#include "platform/windows/WinTypes.h"

constexpr int IDOK = 1;

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);
