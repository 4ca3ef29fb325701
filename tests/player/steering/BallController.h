// Steering the ball along a path by the board's tilt.
//
// The ball rolls with the acceleration (5/7) g sin(angle) down the tilted board, less
// a little drag from its angular damping. The controller follows the path by pure
// pursuit (towards a point a little way ahead, further the faster the ball runs) at
// a speed that the path allows: slower where the room is narrow, before turns and
// towards the goal. The wanted acceleration is proportional to the velocity error
// (a PD controller on the position), its gain kept below what one control period
// can carry, and turned into the two tilt values of the board.
//
// Limits: a flat-board model (a tilt of at most ten degrees is small); the caller
// measures the ball in the board's frame.
#pragma once

#include "tests/player/steering/NavigationField.h"

struct BallState {
    Point2 position;  // on the untilted board
    Point2 velocity;  // units per second of physics time
};

// The board's tilt values (Level::tiltX about the X axis, tiltZ about the Z axis).
struct Tilt {
    double x = 0;
    double z = 0;
};

constexpr double kTiltLimit = 20.0;

// Ball acceleration towards +x and +z for a tilt, and the tilt for a wanted one.
Point2 accelerationFor(Tilt tilt);
Tilt tiltFor(Point2 acceleration);

// The tilt that takes the ball along `path` (from its position to the goal), for a
// control period of `period` seconds of physics time between two corrections.
Tilt steerAlong(const BallState& ball, const Path& path, double period);

// The tilt that brings the ball to rest where it is.
Tilt holdStill(const BallState& ball, double period);
