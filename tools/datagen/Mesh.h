// A triangle mesh as the game reads it: every control point carries its own normal
// and texture coordinate (the reader takes both at the control-point index), so
// hard edges and texture seams get their own control points.
#pragma once

#include <string>
#include <vector>

#include "tools/datagen/Geometry.h"
#include "tools/fbx_writer/FbxWriter.h"

struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;  // three control-point indices each

    int addPoint(Vec3 position, Vec3 normal, Vec2 uv);
    // Adds a triangle turned so that it faces the way its points' normals point
    // (counter-clockwise seen from outside), as back-face culling needs.
    void addTriangle(int a, int b, int c);
    // A flat quad a-b-c-d (in order around its edge) with one normal and its uvs.
    void addQuad(const Vec3 (&corners)[4], Vec3 normal, const Vec2 (&uv)[4]);
    // Appends another mesh moved by a rigid transform (rotation and translation).
    void append(const Mesh& other, const Transform& place = Transform());

    bool empty() const { return triangles.empty(); }
};

// The mesh as a root child of an FBX file, with its material, untransformed.
FbxNodeDesc meshNode(const Mesh& mesh, const std::string& name, const FbxMaterialDesc& material);
