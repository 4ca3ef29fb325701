#include "engine/Matrix4.h"

#include <algorithm>

namespace {

float element(const float* m, int row, int column) {
    return m[4 * column + row];
}

// The 2x2 minor of two columns and two rows, from the two products of its diagonals.
float pairMinor(const float* m, int columnA, int columnB, int rowA, int rowB) {
    const float down = element(m, rowA, columnA) * element(m, rowB, columnB);
    const float up = element(m, rowB, columnA) * element(m, rowA, columnB);
    return down - up;
}

// The cofactor of element `index`. The 3x3 minor is expanded along the other column of
// the element's half (columns 0-1 or 2-3), so its 2x2 minors are products of pairs from
// the other half: elements 8 to 15 for the first eight cofactors, 0 to 7 for the rest.
float cofactor(const float* m, int index) {
    const int row = index % 4;
    const int column = index / 4;
    const int expansion = column ^ 1;
    const int pairFirst = column < 2 ? 2 : 0;
    int rows[3];
    for (int r = 0, n = 0; r < 4; ++r) {
        if (r != row)
            rows[n++] = r;
    }
    auto minorWithout = [&](int a, int b) {
        return pairMinor(m, pairFirst, pairFirst + 1, rows[a], rows[b]);
    };
    const float det = element(m, rows[0], expansion) * minorWithout(1, 2) -
                      element(m, rows[1], expansion) * minorWithout(0, 2) +
                      element(m, rows[2], expansion) * minorWithout(0, 1);
    return (row + column) % 2 == 0 ? det : -det;
}

}  // namespace

Matrix4::Matrix4() : m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

void Matrix4::assign(const float* source) {
    std::copy(source, source + 16, m);
}

Matrix4 Matrix4::scaled(float s) const {
    Matrix4 result;
    for (int i = 0; i < 16; ++i)
        result.m[i] = m[i] * s;
    return result;
}

Matrix4 Matrix4::divided(float d) const {
    if (d == 0.0f || d == 1.0f)
        return *this;
    return scaled(static_cast<float>(1.0 / d));
}

Matrix4 Matrix4::transposed() const {
    Matrix4 result;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            result.m[4 * i + j] = m[4 * j + i];
    }
    return result;
}

Matrix4 Matrix4::inverseTransposed() const {
    Matrix4 cofactors;
    for (int k = 0; k < 16; ++k)
        cofactors.m[k] = cofactor(m, k);
    const float det = m[0] * cofactors.m[0] + m[1] * cofactors.m[1] + m[2] * cofactors.m[2] +
                      m[3] * cofactors.m[3];
    if (det == 0.0f)
        return Matrix4();
    return cofactors.divided(det);
}

Matrix4 Matrix4::inverse() const {
    return inverseTransposed().transposed();
}

void Matrix4::invert() {
    *this = inverse();
}
