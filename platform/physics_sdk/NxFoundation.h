// Numbers, vectors and matrices of the physics SDK layer, all in single precision.
//
// NxMat33 is stored row by row and multiplies column vectors (p' = M * p); a new one
// is the identity. NxMat34 is a rotation M followed by a translation t.
#pragma once

#include <cstdint>

using NxU16 = std::uint16_t;
using NxU32 = std::uint32_t;
using NxReal = float;

struct NxVec3 {
    NxReal x = 0;
    NxReal y = 0;
    NxReal z = 0;

    NxVec3() = default;
    NxVec3(NxReal x, NxReal y, NxReal z) : x(x), y(y), z(z) {}

    bool isFinite() const;
};

class NxMat33 {
  public:
    NxMat33();
    NxMat33(const NxVec3& row0, const NxVec3& row1, const NxVec3& row2);

    NxVec3 getRow(int row) const;
    void setRow(int row, const NxVec3& values);
    NxReal operator()(int row, int column) const { return m_[row][column]; }
    NxVec3 operator*(const NxVec3& p) const;
    bool isFinite() const;

  private:
    NxReal m_[3][3];
};

struct NxMat34 {
    NxMat33 M;
    NxVec3 t;
};
