/*
 * Collects points and triangles and converts them to an FBX node. positions, normals and uvs run
 * in parallel and must stay equally long, since one index addresses all three. Points have to be
 * added before the triangles that use them.
 */
#include "tools/datagen/Mesh.h"

#include <utility>

int Mesh::addPoint(Vec3 position, Vec3 normal, Vec2 uv) {
    positions.push_back(position);
    normals.push_back(normalized(normal));
    uvs.push_back(uv);
    return static_cast<int>(positions.size()) - 1;
}

// The cross product points to the side from which a, b, c run counter-clockwise; if it opposes the
// summed point normals, two corners are swapped. Callers may therefore pass corners in either
// order, but the normals must be right.
void Mesh::addTriangle(int a, int b, int c) {
    const Vec3 faceNormal = cross(positions[b] - positions[a], positions[c] - positions[a]);
    const Vec3 pointNormals = normals[a] + normals[b] + normals[c];
    if (dot(faceNormal, pointNormals) < 0)
        std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
}

void Mesh::addQuad(const Vec3 (&corners)[4], Vec3 normal, const Vec2 (&uv)[4]) {
    int index[4];
    for (int i = 0; i < 4; ++i)
        index[i] = addPoint(corners[i], normal, uv[i]);
    addTriangle(index[0], index[1], index[2]);
    addTriangle(index[0], index[2], index[3]);
}

void Mesh::append(const Mesh& other, const Transform& place) {
    // Taken before any point is added, so that the other mesh's index 0 lands on its first copied
    // point.
    const int offset = static_cast<int>(positions.size());
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(place.point(other.positions[i]));
        // Correct for rotations only: uneven scaling would tilt the normals, and a mirroring
        // transform would reverse the winding, as the indices are copied unchanged.
        normals.push_back(normalized(place.direction(other.normals[i])));
        uvs.push_back(other.uvs[i]);
    }
    for (int index : other.triangles)
        triangles.push_back(index + offset);
}

FbxNodeDesc meshNode(const Mesh& mesh, const std::string& name, const FbxMaterialDesc& material) {
    FbxNodeDesc node;
    node.name = name;
    node.kind = FbxNodeKind::Mesh;
    node.material = material;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 p = mesh.positions[i], n = mesh.normals[i];
        node.vertices.insert(node.vertices.end(), {p.x, p.y, p.z});
        node.normals.insert(node.normals.end(), {n.x, n.y, n.z});
        node.uvs.insert(node.uvs.end(), {mesh.uvs[i].u, mesh.uvs[i].v});
    }
    for (std::size_t t = 0; t < mesh.triangles.size(); t += 3) {
        // FBX marks a polygon's last corner by storing -(index + 1), so 0 can be marked too:
        // triangle 4, 5, 0 is written as 4, 5, -1.
        node.polygonVertexIndex.insert(
            node.polygonVertexIndex.end(),
            {mesh.triangles[t], mesh.triangles[t + 1], -(mesh.triangles[t + 2] + 1)});
    }
    return node;
}
