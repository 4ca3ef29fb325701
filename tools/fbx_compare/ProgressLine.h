// Shows a long comparison advancing, on standard error: from two seconds after it began
// and at most once a second, a line "fbx_compare: 37 % of the points compared", and the
// line of 100 % at the end once any was shown. A comparison done within two seconds shows
// nothing, so that the usual run prints its verdict alone. It begins when the first share
// is told, not when the line is made, so that reading the files does not count. Timed by
// the platform's monotonic clock (Clock.h), which tests can hold.
#pragma once

#include <cstdio>
#include <optional>

#include "platform/windows/WinTypes.h"

class ProgressLine {
public:
    explicit ProgressLine(std::FILE* out) : out(out) {}

    // Told the share of the points compared, from 0 to 1; the first time, the comparison
    // begins.
    void operator()(double shareDone);

private:
    static constexpr double kQuietSeconds = 2.0;
    static constexpr double kSecondsBetween = 1.0;

    std::FILE* out;
    std::optional<DWORD> begun;
    double lastShown = -kSecondsBetween;
    bool shown = false;
};
