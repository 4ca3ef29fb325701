// Conversions between the layer's single-precision types and Bullet's.
#pragma once

#include <LinearMath/btMatrix3x3.h>
#include <LinearMath/btVector3.h>

#include "platform/physics_sdk/NxFoundation.h"

inline btVector3 toBullet(const NxVec3& v) {
    return btVector3(v.x, v.y, v.z);
}

// Bullet's fourth component, w, is dropped.
inline NxVec3 toNx(const btVector3& v) {
    return NxVec3(v.x(), v.y(), v.z());
}

// The scalars go in row by row, as btMatrix3x3's constructor takes them; swapping the indices
// would transpose the matrix, which turns a rotation into its inverse.
inline btMatrix3x3 toBullet(const NxMat33& m) {
    return btMatrix3x3(m(0, 0), m(0, 1), m(0, 2), m(1, 0), m(1, 1), m(1, 2), m(2, 0), m(2, 1),
                       m(2, 2));
}

inline NxMat33 toNx(const btMatrix3x3& m) {
    return NxMat33(toNx(m.getRow(0)), toNx(m.getRow(1)), toNx(m.getRow(2)));
}
