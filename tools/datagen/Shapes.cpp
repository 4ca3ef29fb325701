/*
 * Generates meshes by adding points with a normal and a texture coordinate, then joining them by
 * index into triangles. Where a surface closes on itself, the points at the seam are doubled, so
 * that the texture can run on to its far edge instead of jumping back to 0. The round solids turn
 * about the y axis with the angle growing from +x towards -z, and triangles follow that direction.
 */
#include "tools/datagen/Shapes.h"

#include <cmath>

namespace {

Vec2 planar(double a, double b, double tile) {
    return {a / tile, b / tile};
}

}  // namespace

Mesh box(Vec3 lo, Vec3 hi, double tile) {
    Mesh mesh;
    const double x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
    // Texture coordinates come from the world position, not from the face's own corner. With a
    // tile of 2, a box from x = 0 to 3 runs from u = 0 to 1.5, and a neighbour starting at x = 3
    // carries on at 1.5.
    auto face = [&](const Vec3(&c)[4], Vec3 n, int uAxis, int vAxis) {
        auto coord = [](Vec3 p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; };
        Vec2 uv[4];
        for (int i = 0; i < 4; ++i)
            uv[i] = planar(coord(c[i], uAxis), coord(c[i], vAxis), tile);
        mesh.addQuad(c, n, uv);
    };
    face({{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}}, {0, 1, 0}, 0, 2);
    face({{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}, {0, -1, 0}, 0, 2);
    face({{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}, {1, 0, 0}, 2, 1);
    face({{x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}}, {-1, 0, 0}, 2, 1);
    face({{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}, {0, 0, 1}, 0, 1);
    face({{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}}, {0, 0, -1}, 0, 1);
    return mesh;
}

Mesh frustum(double r0, double y0, double r1, double y1, const LatheOptions& o) {
    Mesh mesh;
    // The y part of a normal at right angles to the side. With radii 2 and 1 over a height of 2 it
    // is 0.5: the side runs (-1, 2) and the normal (1, 0.5), whose product is 0. The heights must
    // differ, and y1 must be the upper one for the normal to point outwards.
    const double slope = (r0 - r1) / (y1 - y0);
    const double v0 = 0.0, v1 = o.vTile > 0 ? (y1 - y0) / o.vTile : 1.0;
    auto ring = [&](double angle) { return Vec3{std::cos(angle), 0, -std::sin(angle)}; };
    auto sideNormal = [&](double angle) {
        const Vec3 r = ring(angle);
        return Vec3{r.x, slope, r.z};
    };
    for (int i = 0; i < o.segments; ++i) {
        const double a0 = 2 * kPi * i / o.segments, a1 = 2 * kPi * (i + 1) / o.segments;
        const double u0 = o.uRepeat * i / o.segments, u1 = o.uRepeat * (i + 1) / o.segments;
        // Faceted sides take the normal at the middle angle for both edges, so the segment is lit
        // as one flat face. Smooth sides take it at each edge, where the next segment arrives at
        // the same value.
        const Vec3 n0 = o.smooth ? sideNormal(a0) : sideNormal((a0 + a1) / 2);
        const Vec3 n1 = o.smooth ? sideNormal(a1) : n0;
        const int b0 = mesh.addPoint(ring(a0) * r0 + Vec3{0, y0, 0}, n0, {u0, v0});
        const int b1 = mesh.addPoint(ring(a1) * r0 + Vec3{0, y0, 0}, n1, {u1, v0});
        const int t0 = mesh.addPoint(ring(a0) * r1 + Vec3{0, y1, 0}, n0, {u0, v1});
        const int t1 = mesh.addPoint(ring(a1) * r1 + Vec3{0, y1, 0}, n1, {u1, v1});
        if (r0 > 0)
            mesh.addTriangle(b0, b1, t1);
        if (r1 > 0)
            mesh.addTriangle(b0, t1, t0);
        if (r1 <= 0)
            mesh.addTriangle(b0, b1, t0);
    }
    // The disc in the texture has radius 0.5 around (0.5, 0.5) whatever r is, so the cap shows the
    // same picture at any size. A radius of zero or less has no cap.
    auto cap = [&](double r, double y, Vec3 n) {
        if (r <= 0)
            return;
        const int centre = mesh.addPoint({0, y, 0}, n, {0.5, 0.5});
        for (int i = 0; i < o.segments; ++i) {
            const double a0 = 2 * kPi * i / o.segments, a1 = 2 * kPi * (i + 1) / o.segments;
            const Vec3 p0 = ring(a0), p1 = ring(a1);
            const int e0 =
                mesh.addPoint(p0 * r + Vec3{0, y, 0}, n, {0.5 + p0.x / 2, 0.5 - p0.z / 2});
            const int e1 =
                mesh.addPoint(p1 * r + Vec3{0, y, 0}, n, {0.5 + p1.x / 2, 0.5 - p1.z / 2});
            mesh.addTriangle(centre, e0, e1);
        }
    };
    if (o.capBottom)
        cap(r0, y0, {0, -1, 0});
    if (o.capTop)
        cap(r1, y1, {0, 1, 0});
    return mesh;
}

Mesh sphere(double radius, int slices, int stacks) {
    Mesh mesh;
    for (int j = 0; j <= stacks; ++j) {
        const double polar = kPi * j / stacks;  // 0 at the south pole
        // One column more than there are slices: the last lies on the first but has u = 1. With 4
        // slices a row therefore holds 5 points, and row 1 starts at index 5.
        for (int i = 0; i <= slices; ++i) {
            const double azimuth = 2 * kPi * i / slices;
            const Vec3 n{std::sin(polar) * std::cos(azimuth), -std::cos(polar),
                         -std::sin(polar) * std::sin(azimuth)};
            mesh.addPoint(n * radius, n, {double(i) / slices, double(j) / stacks});
        }
    }
    for (int j = 0; j < stacks; ++j) {
        for (int i = 0; i < slices; ++i) {
            const int a = j * (slices + 1) + i, b = a + 1, c = a + slices + 1, d = c + 1;
            // In the bottom row a and b both sit on the south pole, and in the top row c and d on
            // the north pole, so the triangle that would have no area is left out.
            if (j > 0)
                mesh.addTriangle(a, b, d);
            if (j < stacks - 1)
                mesh.addTriangle(a, d, c);
        }
    }
    return mesh;
}

Mesh quad(const Vec3 (&corners)[4], Vec3 normal, const Vec2 (&uv)[4]) {
    Mesh mesh;
    mesh.addQuad(corners, normal, uv);
    return mesh;
}
