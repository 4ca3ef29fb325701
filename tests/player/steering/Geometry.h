// Plane geometry on the untilted board, seen from above: x to the right, z towards
// the camera. Obstacles stand upright, so their footprints are all the planner needs.
#pragma once

#include <vector>

struct Point2 {
    double x = 0;
    double z = 0;
};

Point2 operator+(Point2 a, Point2 b);
Point2 operator-(Point2 a, Point2 b);
Point2 operator*(double s, Point2 a);
double length(Point2 a);
double distance(Point2 a, Point2 b);

// An axis-aligned rectangle given by its centre and half extents.
struct Rect {
    Point2 centre;
    double halfX = 0;
    double halfZ = 0;

    bool contains(Point2 p) const;
};

// The footprint of an upright obstacle: a box or a disc (a standing capsule).
struct Footprint {
    enum class Shape { Box, Disc };
    Shape shape = Shape::Box;
    Point2 centre;
    double halfX = 0;   // box
    double halfZ = 0;   // box
    double radius = 0;  // disc

    static Footprint box(Point2 centre, double halfX, double halfZ);
    static Footprint disc(Point2 centre, double radius);

    // Distance from p to the footprint's outline; 0 inside it.
    double distanceTo(Point2 p) const;
};

using Footprints = std::vector<Footprint>;
