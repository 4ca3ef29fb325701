/*
 * Turns two tilt values into one matrix, passed row by row; a tilt of 20 becomes about 0.1745
 * radians, or 10 degrees.
 */
#include "physics/TiltRotation.h"

#include <cmath>

float tiltAngle(double tilt) {
    return static_cast<float>(tilt / 360.0 * 3.141592653589793);
}

NxMat33 boardRotation(double tiltX, double tiltZ) {
    const float a = tiltAngle(tiltX);
    const float b = tiltAngle(tiltZ);
    const float cosA = std::cos(a), sinA = std::sin(a);
    const float cosB = std::cos(b), sinB = std::sin(b);
    return NxMat33(NxVec3(cosB, -sinB, 0.0f), NxVec3(cosA * sinB, cosA * cosB, -sinA),
                   NxVec3(sinA * sinB, sinA * cosB, cosA));
}
