#include "tests/player/steering/PointerSteering.h"

#include <cmath>

namespace {

// How far from the centre the pointer moves; only the side matters to the game.
constexpr int kPointerReach = 40;

// The game's mapping in one heading sector: the tilt steps (x, z) made by the pointer
// steps sx (+1 left of the centre) and sy (+1 below it) are
//   x = xFromSy * sy + xFromSx * sx,  z = zFromSx * sx + zFromSy * sy,
// one of each pair being 0.
struct SectorMapping {
    int xFromSx, xFromSy, zFromSx, zFromSy;
};

SectorMapping mappingFor(double yaw) {
    if (yaw < 0)
        yaw += 360;
    if (yaw > 315 || yaw <= 45)
        return {0, 1, 1, 0};
    if (yaw <= 135)
        return {1, 0, 0, -1};
    if (yaw <= 225)
        return {0, -1, -1, 0};
    return {-1, 0, 0, 1};
}

}  // namespace

int stepTowards(double current, double wanted, double step) {
    if (!(step > 0) || std::fabs(wanted - current) <= step / 2)
        return 0;
    const int direction = wanted > current ? 1 : -1;
    return std::fabs(current + direction * step) <= kTiltLimit ? direction : 0;
}

TiltSteps stepsTowards(Tilt current, Tilt wanted, double step) {
    return {stepTowards(current.x, wanted.x, step), stepTowards(current.z, wanted.z, step)};
}

std::optional<PointerPosition> pointerFor(TiltSteps steps, double yaw, int centreX, int centreY) {
    if (steps.x == 0 && steps.z == 0)
        return std::nullopt;
    // Each mapping is a signed permutation, so it is its own transpose's inverse.
    const SectorMapping m = mappingFor(yaw);
    const int sx = m.xFromSx * steps.x + m.zFromSx * steps.z;
    const int sy = m.xFromSy * steps.x + m.zFromSy * steps.z;
    return PointerPosition{centreX - sx * kPointerReach, centreY + sy * kPointerReach};
}
