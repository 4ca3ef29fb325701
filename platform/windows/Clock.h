// The millisecond clock in the manner of timeGetTime.
//
// Contract: milliseconds of a monotonic clock since an arbitrary fixed start
// (the system's boot on Linux), wrapping at 2^32 like the Windows call (every
// 49.7 days). A reading means something only as the difference to another one:
// secondsBetween takes that difference in 32-bit unsigned arithmetic, so it is exact at
// any up-time and across the wrap, for spans below 49.7 days.
#pragma once

#include "platform/windows/WinTypes.h"

DWORD timeGetTime();

// Seconds from the reading `earlier` to the reading `later`.
double secondsBetween(DWORD earlier, DWORD later);

// For tests: the clock stands still at `milliseconds` (an up-time of their choice) until
// held elsewhere or released; released, it follows the system again.
void holdClockAt(DWORD milliseconds);
void releaseClock();
