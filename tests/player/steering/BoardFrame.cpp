#include "tests/player/steering/BoardFrame.h"

#include <cmath>

#include "physics/TiltRotation.h"

namespace {

// The floors' top lies 1.5 above their centres, which lie at y = 0 on the board.
constexpr double kBoardTop = 1.5;
constexpr double kRestingTolerance = 0.15;

// The rotation's transpose is its inverse.
NxVec3 unrotate(const NxMat33& rotation, const NxVec3& v) {
    return {rotation(0, 0) * v.x + rotation(1, 0) * v.y + rotation(2, 0) * v.z,
            rotation(0, 1) * v.x + rotation(1, 1) * v.y + rotation(2, 1) * v.z,
            rotation(0, 2) * v.x + rotation(1, 2) * v.y + rotation(2, 2) * v.z};
}

}  // namespace

BallOnBoard ballOnBoard(const NxVec3& position, const NxVec3& velocity, Tilt tilt) {
    const NxMat33 rotation = boardRotation(tilt.x, tilt.z);
    const NxVec3 p = unrotate(rotation, position);
    const NxVec3 v = unrotate(rotation, velocity);
    return {{{p.x, p.z}, {v.x, v.z}}, p.y};
}

bool restsOnBoard(const BallOnBoard& ball) {
    return std::fabs(ball.height - (kBoardTop + kBallRadius)) < kRestingTolerance;
}
