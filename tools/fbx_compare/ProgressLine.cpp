/*
 * Measures the time since the first share told and prints a line only when enough of it has
 * passed.
 */
#include "tools/fbx_compare/ProgressLine.h"

#include <cmath>

#include "platform/windows/Clock.h"

void ProgressLine::operator()(double shareDone) {
    const DWORD now = timeGetTime();
    if (!begun) {
        begun = now;
    }
    const double seconds = secondsBetween(*begun, now);
    const bool finished = shareDone >= 1.0;
    // The closing line skips the spacing; lastShown starts a second below zero, so two seconds
    // alone gate the first.
    if (finished ? !shown : seconds < kQuietSeconds || seconds - lastShown < kSecondsBetween) {
        return;
    }
    // Rounded down, so that 100 % means done.
    std::fprintf(out, "fbx_compare: %d %% of the points compared\n",
                 static_cast<int>(std::floor(std::fmin(shareDone, 1.0) * 100)));
    std::fflush(out);
    lastShown = seconds;
    shown = true;
}
