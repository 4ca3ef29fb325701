/*
 * Vector arithmetic and footprint distances in the x-z plane, on which path lengths, free room and
 * goal contact are measured.
 */
#include "tests/player/steering/Geometry.h"

#include <algorithm>
#include <cmath>

Point2 operator+(Point2 a, Point2 b) {
    return {a.x + b.x, a.z + b.z};
}
Point2 operator-(Point2 a, Point2 b) {
    return {a.x - b.x, a.z - b.z};
}
Point2 operator*(double s, Point2 a) {
    return {s * a.x, s * a.z};
}
double length(Point2 a) {
    return std::hypot(a.x, a.z);
}
double distance(Point2 a, Point2 b) {
    return length(a - b);
}

// Points on the edge count as inside.
bool Rect::contains(Point2 p) const {
    return std::fabs(p.x - centre.x) <= halfX && std::fabs(p.z - centre.z) <= halfZ;
}

Footprint Footprint::box(Point2 centre, double halfX, double halfZ) {
    Footprint footprint;
    footprint.shape = Shape::Box;
    footprint.centre = centre;
    footprint.halfX = halfX;
    footprint.halfZ = halfZ;
    return footprint;
}

Footprint Footprint::disc(Point2 centre, double radius) {
    Footprint footprint;
    footprint.shape = Shape::Disc;
    footprint.centre = centre;
    footprint.radius = radius;
    return footprint;
}

double Footprint::distanceTo(Point2 p) const {
    if (shape == Shape::Disc)
        return std::max(0.0, distance(p, centre) - radius);
    // Each axis gives only the overshoot beyond the box, zero when within its extent. For half
    // extents of 1 around the origin, the point (4, 5) overshoots by 3 and 4, so it is 5 away.
    const double outX = std::max(0.0, std::fabs(p.x - centre.x) - halfX);
    const double outZ = std::max(0.0, std::fabs(p.z - centre.z) - halfZ);
    return std::hypot(outX, outZ);
}
