// Small vector and affine-transform helpers for building the game's meshes.
// Transforms are 4x4 matrices for column vectors (p' = M p), composed in the order
// OpenGL applies its calls, so a placement can be written as the level draws it.
#pragma once

#include <array>
#include <cmath>

struct Vec2 {
    double u = 0, v = 0;
};

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(Vec3 a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vec3 a) {
    return std::sqrt(dot(a, a));
}
inline Vec3 normalized(Vec3 a) {
    const double l = length(a);
    return l > 0 ? a * (1.0 / l) : a;
}

constexpr double kPi = 3.14159265358979323846;

struct Transform {
    std::array<std::array<double, 4>, 4> m{
        {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    static Transform translation(Vec3 t);
    static Transform scaling(Vec3 s);
    // Rotation by degrees about an axis through the origin, as glRotate.
    static Transform rotation(double degrees, Vec3 axis);

    Transform operator*(const Transform& o) const;
    Vec3 point(Vec3 p) const;
    Vec3 direction(Vec3 d) const;  // without translation; not renormalised
    Transform inverse() const;     // of an affine transform
};
