// Points spread evenly over a sphere (a Fibonacci lattice), for the tests and the
// benchmark of fbx_compare's nearest-point search.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "tools/fbx_compare/ObjGroups.h"

// count points over the sphere of the radius about centre, turned by angle about its axis.
inline std::vector<ObjPoint> spherePoints(std::size_t count, double angle,
                                          ObjPoint centre = {0, 0, 0}, double radius = 1.0) {
    const double goldenAngle = M_PI * (3.0 - std::sqrt(5.0));
    std::vector<ObjPoint> points;
    for (std::size_t i = 0; i < count; ++i) {
        const double y = 1.0 - 2.0 * (static_cast<double>(i) + 0.5) / static_cast<double>(count);
        const double across = std::sqrt(1.0 - y * y) * radius;
        const double around = goldenAngle * static_cast<double>(i) + angle;
        points.push_back({centre.x + std::cos(around) * across, centre.y + y * radius,
                          centre.z + std::sin(around) * across});
    }
    return points;
}
