// The millisecond clock in the manner of timeGetTime.
//
// Contract: milliseconds of a monotonic clock since an arbitrary fixed start
// (the system's boot on Linux), wrapping at 2^32 like the Windows call.
#pragma once

#include "platform/windows/WinTypes.h"

DWORD timeGetTime();
