// The FBX kit's 4x4 affine transform of sixteen doubles.
//
// Contract: stored row after row; element (row r, column c) is at 4r + c, and the
// translation stands in the fourth row (elements 12, 13, 14). A point is transformed
// as a row vector times the matrix. Default construction gives the identity.
#pragma once

class AffineMatrix {
public:
    AffineMatrix() : m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

    double& operator()(int row, int column) { return m[4 * row + column]; }
    double operator()(int row, int column) const { return m[4 * row + column]; }

    double m[16];
};
