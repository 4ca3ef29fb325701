/*
 * Builds and combines affine transforms for placing meshes. The factories start from the identity
 * that a new Transform holds and overwrite only the entries they need, so the bottom row stays 0,
 * 0, 0, 1. Points go through the 3x3 part and the translation, directions through the 3x3 part
 * alone.
 */
#include "tools/datagen/Geometry.h"

Transform Transform::translation(Vec3 t) {
    Transform r;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Transform Transform::scaling(Vec3 s) {
    Transform r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

// Axis-angle (Rodrigues) matrix, counter-clockwise when the axis points at the viewer: 90 degrees
// about z takes (1, 0, 0) to (0, 1, 0). The axis may have any length except zero, because it is
// normalised first.
Transform Transform::rotation(double degrees, Vec3 axis) {
    const Vec3 a = normalized(axis);
    const double rad = degrees * kPi / 180.0;
    const double c = std::cos(rad), s = std::sin(rad), t = 1 - c;
    Transform r;
    r.m[0] = {t * a.x * a.x + c, t * a.x * a.y - s * a.z, t * a.x * a.z + s * a.y, 0};
    r.m[1] = {t * a.x * a.y + s * a.z, t * a.y * a.y + c, t * a.y * a.z - s * a.x, 0};
    r.m[2] = {t * a.x * a.z - s * a.y, t * a.y * a.z + s * a.x, t * a.z * a.z + c, 0};
    return r;
}

// The right operand acts first: rotation * translation moves a point out and then swings it about
// the origin.
Transform Transform::operator*(const Transform& o) const {
    Transform r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += m[i][k] * o.m[k][j];
            r.m[i][j] = sum;
        }
    }
    return r;
}

Vec3 Transform::point(Vec3 p) const {
    return direction(p) + Vec3{m[0][3], m[1][3], m[2][3]};
}

Vec3 Transform::direction(Vec3 d) const {
    return {m[0][0] * d.x + m[0][1] * d.y + m[0][2] * d.z,
            m[1][0] * d.x + m[1][1] * d.y + m[1][2] * d.z,
            m[2][0] * d.x + m[2][1] * d.y + m[2][2] * d.z};
}

// Needs a non-zero determinant, so a scaling with a zero component has no inverse here.
Transform Transform::inverse() const {
    // Inverse of the 3x3 part by cofactors, then the translation moved back.
    const auto& a = m;
    const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                       a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                       a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Transform r;
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) / det;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) / det;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) / det;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) / det;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) / det;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) / det;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) / det;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) / det;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) / det;
    // From q = A p + t follows p = A^-1 q - A^-1 t. direction reads only the 3x3 part, which is
    // complete by now.
    const Vec3 t = r.direction({a[0][3], a[1][3], a[2][3]});
    r.m[0][3] = -t.x;
    r.m[1][3] = -t.y;
    r.m[2][3] = -t.z;
    return r;
}
