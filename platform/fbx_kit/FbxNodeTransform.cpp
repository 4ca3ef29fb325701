/*
 * Composes a node's local matrix from its separate transform values and supplies the matrix
 * products that go with it. Small helpers each build one elementary matrix, and
 * composeLocalTransform multiplies them in order of application. Points are row vectors, so
 * offsets sit in row 3 and the leftmost factor acts first. The helpers set only the cells that
 * differ from the identity, and so rely on a new AffineMatrix being one.
 */
#include "platform/fbx_kit/FbxNodeTransform.h"

#include <cmath>

namespace {

using Axes = std::array<int, 3>;

AffineMatrix translation(double x, double y, double z) {
    AffineMatrix m;
    m(3, 0) = x;
    m(3, 1) = y;
    m(3, 2) = z;
    return m;
}

AffineMatrix translation(const FbxTriple& t) {
    return translation(t[0], t[1], t[2]);
}

AffineMatrix inverseTranslation(const FbxTriple& t) {
    return translation(-t[0], -t[1], -t[2]);
}

AffineMatrix scaling(const FbxTriple& s) {
    AffineMatrix m;
    m(0, 0) = s[0];
    m(1, 1) = s[1];
    m(2, 2) = s[2];
    return m;
}

// Right-handed rotation about one axis (0 x, 1 y, 2 z) in row-vector form.
AffineMatrix axisRotation(int axis, double degrees) {
    const double radians = degrees * M_PI / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // u and v are the two axes that turn, taken cyclically to keep the rotation right-handed. For
    // axis 2 they are 0 and 1, so 90 degrees sends x (1, 0, 0) to y (0, 1, 0).
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    AffineMatrix m;
    m(u, u) = c;
    m(u, v) = s;
    m(v, u) = -s;
    m(v, v) = c;
    return m;
}

Axes axesOfOrder(int order) {
    switch (order) {
        case 1:
            return {0, 2, 1};
        case 2:
            return {1, 2, 0};
        case 3:
            return {1, 0, 2};
        case 4:
            return {2, 0, 1};
        case 5:
            return {2, 1, 0};
        default:
            return {0, 1, 2};
    }
}

AffineMatrix eulerRotation(const FbxTriple& degrees, const Axes& axes) {
    AffineMatrix m;
    // Angles are looked up by axis, not by place in the order: {2, 0, 1} applies degrees[2] about
    // z first.
    for (int axis : axes) {
        m = multiplyTransforms(m, axisRotation(axis, degrees[axis]));
    }
    return m;
}

// A rotation's inverse is its transpose.
AffineMatrix transposedRotation(const AffineMatrix& rotation) {
    // Only the 3 by 3 part is copied, so this inverts pure rotations and would lose an offset.
    AffineMatrix m;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            m(r, c) = rotation(c, r);
        }
    }
    return m;
}

}  // namespace

AffineMatrix multiplyTransforms(const AffineMatrix& first, const AffineMatrix& second) {
    AffineMatrix product;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) {
                sum += first(r, k) * second(k, c);
            }
            product(r, c) = sum;
        }
    }
    return product;
}

KFbxVector4 transformRowVector(const AffineMatrix& m, const KFbxVector4& v) {
    KFbxVector4 r;
    // v[3] scales the offset row: a point with 1 there is moved, a direction with 0 is only turned
    // and scaled.
    for (int i = 0; i < 4; ++i) {
        r[i] = v[0] * m(0, i) + v[1] * m(1, i) + v[2] * m(2, i) + v[3] * m(3, i);
    }
    return r;
}

AffineMatrix composeLocalTransform(const FbxDefaultTransform& t) {
    const Axes xyz{0, 1, 2};
    // The order of this list is the result; swapping two entries changes it. Each pivot is
    // subtracted before its step and added back after, so the pivot itself stays put: with scaling
    // 2 about x = 10, 10 stays 10 and 11 becomes 12.
    const AffineMatrix steps[] = {
        inverseTranslation(t.scalingPivot),
        scaling(t.scaling),
        translation(t.scalingPivot),
        translation(t.scalingOffset),
        inverseTranslation(t.rotationPivot),
        transposedRotation(eulerRotation(t.postRotation, xyz)),
        eulerRotation(t.rotation, axesOfOrder(t.rotationOrder)),
        eulerRotation(t.preRotation, xyz),
        translation(t.rotationPivot),
        translation(t.rotationOffset),
        translation(t.translation),
    };
    AffineMatrix local;
    for (const AffineMatrix& step : steps) {
        local = multiplyTransforms(local, step);
    }
    return local;
}
