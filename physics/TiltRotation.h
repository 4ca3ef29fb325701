// The board's rotation for two tilt values, in single precision.
//
// A tilt value t turns the board by t / 2 degrees: its angle is t / 360 * pi, taken
// in double precision and stored as a float. The rotation turns first about Z by the
// angle of tiltZ, then about X by the angle of tiltX (column vectors: Rx * Rz). Its
// sines, cosines and their products are single-precision values.
#pragma once

#include "platform/physics_sdk/NxFoundation.h"

float tiltAngle(double tilt);
NxMat33 boardRotation(double tiltX, double tiltZ);
