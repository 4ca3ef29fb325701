// A 4x4 float matrix in OpenGL's column-major order: element (row r, column c) is at
// index 4c + r, so the sixteen floats go to and from glGetFloatv, glLoadMatrixf and
// glMultMatrixf as they are.
//
// Inversion is by cofactors and the determinant, all in single precision; a matrix
// whose determinant is exactly 0 has the identity as its inverse (no tolerance, so a
// nearly singular matrix gives very large elements). A plain value.
#pragma once

class Matrix4 {
  public:
    // The identity.
    Matrix4();

    // Copies sixteen floats from source.
    void assign(const float* source);

    Matrix4 scaled(float s) const;
    // An unchanged copy when d is exactly 0 or 1, else scaled by the float 1 / d.
    Matrix4 divided(float d) const;
    Matrix4 transposed() const;
    // The transpose of the inverse: the cofactors in their elements' places, divided by
    // the determinant.
    Matrix4 inverseTransposed() const;
    Matrix4 inverse() const;
    void invert();

    float m[16];
};
