// A node's local transform in the default take, composed as the kit composes it.
//
// With column vectors, local = T * Roff * Rp * Rpre * R * Rpost^-1 * Rp^-1 * Soff * Sp *
// S * Sp^-1: a point is scaled about the scaling pivot, moved by the scaling offset,
// rotated about the rotation pivot (post-rotation undone, the rotation in its rotation
// order, then the pre-rotation), moved by the rotation offset and translated. R applies
// its three axes in the order's letters (XYZ: X first); pre- and post-rotation always
// apply X, Y, Z. Orders: 0 XYZ, 1 XZY, 2 YZX, 3 YXZ, 4 ZXY, 5 ZYX; 6 (spheric XYZ) and
// any unknown number read as XYZ. AffineMatrix is row-vector form, so products below
// read left to right in the order of application.
#pragma once

#include <array>

#include "platform/fbx_kit/AffineMatrix.h"
#include "platform/fbx_kit/KFbxVector4.h"

using FbxTriple = std::array<double, 3>;

struct FbxDefaultTransform {
    FbxTriple translation{0, 0, 0};
    FbxTriple rotation{0, 0, 0};  // degrees
    FbxTriple scaling{1, 1, 1};
    FbxTriple rotationOffset{0, 0, 0};
    FbxTriple rotationPivot{0, 0, 0};
    FbxTriple scalingOffset{0, 0, 0};
    FbxTriple scalingPivot{0, 0, 0};
    FbxTriple preRotation{0, 0, 0};   // degrees
    FbxTriple postRotation{0, 0, 0};  // degrees
    int rotationOrder = 0;
};

AffineMatrix composeLocalTransform(const FbxDefaultTransform& transform);

// The transform that applies first, then second (row vectors: first * second).
AffineMatrix multiplyTransforms(const AffineMatrix& first, const AffineMatrix& second);

// The row vector v times m. The game places its vertices and fbx_compare its points
// with this one function, so that the two agree bit for bit.
KFbxVector4 transformRowVector(const AffineMatrix& m, const KFbxVector4& v);
