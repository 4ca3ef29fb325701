#include "tests/player/steering/BallController.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
// A rolling solid ball: 5/7 of g sin(angle), g being 9 units per second squared.
constexpr double kRollingGravity = 9.0 * 5.0 / 7.0;
// The drag of the ball's angular damping on the rolling ball, per second.
constexpr double kDrag = 0.2;
// The acceleration asked of the board on each axis, short of full tilt.
constexpr double kAccelerationLimit = 1.0;

// Speeds along the path, units per second.
constexpr double kTopSpeed = 1.6;
constexpr double kNarrowSpeed = 0.6;   // at the least room the planner allows
constexpr double kSpeedPerRoom = 1.6;  // more room, more speed
constexpr double kTurnSpeed = 0.45;    // through a right-angled turn
constexpr double kArrivalSpeed = 0.6;  // into the goal
constexpr double kBraking = 0.45;      // deceleration planned before slow parts
constexpr double kNarrowestRoom = 0.3;
constexpr double kTurnWindow = 0.4;  // path length over which turns are judged

// Pure pursuit: the aim lies this far ahead, plus this much per unit of speed.
constexpr double kLookahead = 0.45;
constexpr double kLookaheadPerSpeed = 0.35;

// Velocity gain: at most kMaxGain per second, and at most kGainPerPeriod per period.
constexpr double kMaxGain = 2.0;
constexpr double kGainPerPeriod = 0.5;

double tiltToRadians(double tilt) {
    return tilt / 360.0 * kPi;
}
double radiansToTilt(double angle) {
    return angle * 360.0 / kPi;
}

double clampSigned(double value, double limit) {
    return std::clamp(value, -limit, limit);
}

std::vector<double> arcLengths(const Path& path) {
    std::vector<double> arc(path.size(), 0.0);
    for (std::size_t i = 1; i < path.size(); ++i)
        arc[i] = arc[i - 1] + distance(path[i - 1].at, path[i].at);
    return arc;
}

// The point at arc length s along the path (its end beyond).
Point2 pointAt(const Path& path, const std::vector<double>& arc, double s) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (arc[i] >= s) {
            const double span = arc[i] - arc[i - 1];
            const double t = span > 0 ? (s - arc[i - 1]) / span : 1.0;
            return path[i - 1].at + t * (path[i].at - path[i - 1].at);
        }
    }
    return path.back().at;
}

// How sharply the path turns around arc length s: 0 straight on, 1 a right angle or more.
double turnAt(const Path& path, const std::vector<double>& arc, double s) {
    const Point2 before = pointAt(path, arc, s - kTurnWindow);
    const Point2 here = pointAt(path, arc, s);
    const Point2 after = pointAt(path, arc, s + kTurnWindow);
    const Point2 in = here - before;
    const Point2 out = after - here;
    if (length(in) < 1e-6 || length(out) < 1e-6)
        return 0.0;
    const double cosine = (in.x * out.x + in.z * out.z) / (length(in) * length(out));
    return std::min(1.0, std::acos(std::clamp(cosine, -1.0, 1.0)) / (kPi / 2));
}

// The speed the path allows at the ball: each point's own limit (room, turn), and
// each later point's limit plus what braking can take off before reaching it.
double allowedSpeed(const Path& path, const std::vector<double>& arc) {
    double allowed = kTopSpeed;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (2 * kBraking * arc[i] > kTopSpeed * kTopSpeed)
            break;  // braking from top speed fits in before any later point
        const double room = path[i].clearance - kNarrowestRoom;
        double local = std::min(kTopSpeed, kNarrowSpeed + kSpeedPerRoom * std::max(0.0, room));
        local = std::min(local, kTopSpeed - (kTopSpeed - kTurnSpeed) * turnAt(path, arc, arc[i]));
        if (i + 1 == path.size())
            local = std::min(local, kArrivalSpeed);
        allowed = std::min(allowed, std::sqrt(local * local + 2 * kBraking * arc[i]));
    }
    return allowed;
}

double velocityGain(double period) {
    return std::min(kMaxGain, kGainPerPeriod / period);
}

Tilt tiltTowards(const BallState& ball, Point2 wantedVelocity, double period) {
    const double gain = velocityGain(period);
    const Point2 error = wantedVelocity - ball.velocity;
    const Point2 wanted = gain * error + kDrag * ball.velocity;
    return tiltFor(
        {clampSigned(wanted.x, kAccelerationLimit), clampSigned(wanted.z, kAccelerationLimit)});
}

}  // namespace

Point2 accelerationFor(Tilt tilt) {
    // tiltX lowers the board's +z side; tiltZ raises its +x side.
    return {-kRollingGravity * std::sin(tiltToRadians(tilt.z)),
            kRollingGravity * std::sin(tiltToRadians(tilt.x))};
}

Tilt tiltFor(Point2 acceleration) {
    const double sx = std::clamp(-acceleration.x / kRollingGravity, -1.0, 1.0);
    const double sz = std::clamp(acceleration.z / kRollingGravity, -1.0, 1.0);
    return {clampSigned(radiansToTilt(std::asin(sz)), kTiltLimit),
            clampSigned(radiansToTilt(std::asin(sx)), kTiltLimit)};
}

Tilt steerAlong(const BallState& ball, const Path& path, double period) {
    if (path.size() < 2)
        return holdStill(ball, period);
    const std::vector<double> arc = arcLengths(path);
    const double speed = length(ball.velocity);
    const Point2 aim = pointAt(path, arc, kLookahead + kLookaheadPerSpeed * speed);
    const Point2 towardsAim = aim - ball.position;
    const double remaining = length(towardsAim);
    if (remaining < 1e-6)
        return holdStill(ball, period);
    const Point2 wanted = (allowedSpeed(path, arc) / remaining) * towardsAim;
    return tiltTowards(ball, wanted, period);
}

Tilt holdStill(const BallState& ball, double period) {
    return tiltTowards(ball, {}, period);
}
