// Pointer positions that tilt the board as a player's mouse does. Each motion event
// tilts each axis by one step of the frame-time-scaled size, in the direction of the
// side of the screen centre the pointer moved to, turned by the camera's heading: in
// the heading's sector the pointer's two directions map onto the board's two tilt
// axes, each possibly reversed.
#pragma once

#include <optional>

#include "tests/player/steering/BallController.h"

// Which way one motion event should move each tilt value: -1, 0 or +1 steps.
struct TiltSteps {
    int x = 0;
    int z = 0;
};

// The step (-1, 0, +1) that brings `current` nearer to `wanted`: none when it is within
// half a step already, or when the step would leave the tilt limits (the game would
// drop it).
int stepTowards(double current, double wanted, double step);

// The steps of both tilt values towards the wanted tilt.
TiltSteps stepsTowards(Tilt current, Tilt wanted, double step);

struct PointerPosition {
    int x;
    int y;
};

// Where to move the pointer, for a camera heading `yaw` in degrees, so that the game
// makes these steps; nothing when both are 0 (a motion to the centre is ignored).
std::optional<PointerPosition> pointerFor(TiltSteps steps, double yaw, int centreX, int centreY);
