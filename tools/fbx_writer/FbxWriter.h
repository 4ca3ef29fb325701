// Writing FBX 6.1 model files, ASCII or binary, for the game's data generator and
// the model-reader tests.
//
// A file holds a list of root children in order. A mesh child carries its control
// points, its polygons (FBX's PolygonVertexIndex: the last index of each polygon is
// stored as -(index + 1)), normals and texture coordinates per control point, an
// optional material, and its local translation, rotation (degrees, XYZ order) and
// scaling. Any other child kind is written as a model without geometry.
#pragma once

#include <array>
#include <string>
#include <vector>

struct FbxMaterialDesc {
    std::string name = "Material";
    std::array<double, 3> ambient{0.2, 0.2, 0.2};
    std::array<double, 3> diffuse{0.8, 0.8, 0.8};
    std::array<double, 3> specular{0.2, 0.2, 0.2};
    std::array<double, 3> emissive{0.0, 0.0, 0.0};
    double shininess = 20.0;
    double transparencyFactor = 0.0;  // 0 opaque; the reader makes alpha 1 - factor
};

enum class FbxNodeKind { Mesh, Light, Camera, Null };

struct FbxNodeDesc {
    std::string name;
    FbxNodeKind kind = FbxNodeKind::Mesh;
    std::vector<double> vertices;         // x, y, z per control point
    std::vector<int> polygonVertexIndex;  // FBX convention, see above
    std::vector<double> normals;          // x, y, z per control point
    std::vector<double> uvs;              // u, v per control point
    bool hasMaterial = true;
    FbxMaterialDesc material;
    std::array<double, 3> translation{0, 0, 0};
    std::array<double, 3> rotation{0, 0, 0};
    std::array<double, 3> scaling{1, 1, 1};
};

enum class FbxEncoding { Ascii, Binary, BinaryCompressed };

// Writes the nodes as root children of a new FBX 6.1 file; false when the file
// cannot be written, or when a mesh is one the game's reader cannot import (see
// meshDefect in FbxSceneRecords.h: vertices not in triples, normals or texture
// coordinates not exactly one per control point, an index outside the control points,
// an unclosed last polygon); nothing is written then. Object names are made unique.
bool writeFbx(const std::string& path, const std::vector<FbxNodeDesc>& nodes, FbxEncoding encoding);
