/*
 * Stores the view vectors and turns the eye about the world axes, adding each turn to running
 * angles.
 */
#include "engine/Camera.h"

#include <cmath>

namespace {

constexpr double degreesToRadians = 3.14159265358979323846 / 180.0;

// A turn whose sum left 0 to 360 comes back by one full turn; 0 and 360 stay.
float wrapAngle(float angle) {
    // For example, 350 + 20 = 370 comes back as 10.
    if (angle > 360.0f)
        return angle - 360.0f;
    if (angle < 0.0f)
        return angle + 360.0f;
    return angle;
}

}  // namespace

void Camera::setEye(float x, float y, float z) {
    eye = KFbxVector4(x, y, z, 1.0);
}

void Camera::setCenter(float x, float y, float z) {
    center = KFbxVector4(x, y, z, 1.0);
}

void Camera::setUp(float x, float y, float z) {
    up = KFbxVector4(x, y, z, 1.0);
}

void Camera::rotate(float ax, float ay) {
    const double a = ax * degreesToRadians;
    const double b = ay * degreesToRadians;
    // Copies are needed because eye is overwritten one component at a time below. With ay 90, an
    // eye at (0, 0, 10) moves to about (10, 0, 0).
    const double x = eye[0];
    const double y = eye[1];
    const double z = eye[2];

    // About x first ...
    const double y1 = y * std::cos(a) - z * std::sin(a);
    const double z1 = y * std::sin(a) + z * std::cos(a);
    // ... then about y.
    eye[0] = x * std::cos(b) + z1 * std::sin(b);
    eye[1] = y1;
    eye[2] = -x * std::sin(b) + z1 * std::cos(b);

    angleX = wrapAngle(angleX + ax);
    angleY = wrapAngle(angleY + ay);
}
