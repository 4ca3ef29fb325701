// Basic solids for the game's models, each with normals and texture coordinates per
// control point. Planar texture coordinates are in world units divided by a tile
// size, so that neighbouring pieces continue each other's texture.
#pragma once

#include "tools/datagen/Mesh.h"

// Axis-aligned box; each face mapped by its two in-plane axes over `tile` units.
Mesh box(Vec3 min, Vec3 max, double tile);

struct LatheOptions {
    int segments = 16;
    bool smooth = true;  // shared normals around (round) or one per face (faceted)
    bool capBottom = true;
    bool capTop = true;
    double uRepeat = 1.0;  // texture repeats around the circumference
    double vTile = 0.0;    // side v over this many units of height; 0: whole side 0..1
};

// A frustum about the y axis: radius r0 at height y0, r1 at y1 (a cone when one is 0).
Mesh frustum(double r0, double y0, double r1, double y1, const LatheOptions& options);

// A sphere about the origin, texture u around and v from the south pole up.
Mesh sphere(double radius, int slices, int stacks);

// A flat quad from corners in order around its edge, facing `normal`, with uvs.
Mesh quad(const Vec3 (&corners)[4], Vec3 normal, const Vec2 (&uv)[4]);
