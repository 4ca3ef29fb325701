#include "tools/fbx_compare/ProgressLine.h"

#include <cmath>

#include "platform/windows/Clock.h"

ProgressLine::ProgressLine(std::FILE* out) : out(out), begun(timeGetTime()) {}

void ProgressLine::operator()(double shareDone) {
    const double seconds = secondsBetween(begun, timeGetTime());
    const bool finished = shareDone >= 1.0;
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
