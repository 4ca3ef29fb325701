/*
 * Tests vectors and matrices for NaN and infinity, and does the row-wise storage and
 * multiplication behind the matrix type.
 */
#include "platform/physics_sdk/NxFoundation.h"

#include <cmath>

bool NxVec3::isFinite() const {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

NxMat33::NxMat33() : NxMat33(NxVec3(1, 0, 0), NxVec3(0, 1, 0), NxVec3(0, 0, 1)) {}

NxMat33::NxMat33(const NxVec3& row0, const NxVec3& row1, const NxVec3& row2) {
    setRow(0, row0);
    setRow(1, row1);
    setRow(2, row2);
}

NxVec3 NxMat33::getRow(int row) const {
    return NxVec3(m_[row][0], m_[row][1], m_[row][2]);
}

void NxMat33::setRow(int row, const NxVec3& values) {
    m_[row][0] = values.x;
    m_[row][1] = values.y;
    m_[row][2] = values.z;
}

// Each component of the result is one row dotted with p: the rows (0, -1, 0), (1, 0, 0), (0, 0, 1)
// turn (1, 0, 0) into (0, 1, 0).
NxVec3 NxMat33::operator*(const NxVec3& p) const {
    auto dot = [&p](const NxReal* row) { return row[0] * p.x + row[1] * p.y + row[2] * p.z; };
    return NxVec3(dot(m_[0]), dot(m_[1]), dot(m_[2]));
}

bool NxMat33::isFinite() const {
    return getRow(0).isFinite() && getRow(1).isFinite() && getRow(2).isFinite();
}
