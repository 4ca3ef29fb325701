/*
 * Derives a wrapping 32-bit millisecond count from the system's monotonic clock, unless a held
 * reading, shared by the hold and release functions, is set and answers instead.
 */
#include "platform/windows/Clock.h"

#include <ctime>
#include <optional>

namespace {

std::optional<DWORD> heldReading;

}  // namespace

DWORD timeGetTime() {
    if (heldReading) return *heldReading;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const unsigned long long ms =
        static_cast<unsigned long long>(now.tv_sec) * 1000ULL + now.tv_nsec / 1000000;
    return static_cast<DWORD>(ms);
}

double secondsBetween(DWORD earlier, DWORD later) {
    // From 4294967290 to 5 this gives 11 ms, so 0.011 s.
    const DWORD elapsed = later - earlier;  // modulo 2^32: right across the wrap
    return elapsed * 0.001;
}

void holdClockAt(DWORD milliseconds) { heldReading = milliseconds; }

void releaseClock() { heldReading.reset(); }
