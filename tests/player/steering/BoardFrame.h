// The ball as seen on the tilted board: its world position and velocity turned back by
// the board's rotation (the physics world's own, for the two tilt values), so that the
// planner works on the untilted board.
#pragma once

#include "platform/physics_sdk/NxFoundation.h"
#include "tests/player/steering/BallController.h"

struct BallOnBoard {
    BallState state;
    double height;  // of the ball's centre above the board's untilted plane y = 0
};

BallOnBoard ballOnBoard(const NxVec3& position, const NxVec3& velocity, Tilt tilt);

// Whether the ball rests on the board's top (not dropping in or falling off).
bool restsOnBoard(const BallOnBoard& ball);
