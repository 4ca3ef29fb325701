// The length of a vector at any scale, for fbx_compare's bounds: where the largest
// component keeps every square that matters normal and finite, the squares are summed as
// they are; elsewhere the components are scaled first, as hypot does, so that no length
// loses its digits to an underflowing square or becomes infinite by an overflowing one.
// Finite components only: hypot of an infinity here is no number.
#pragma once

#include <algorithm>
#include <cmath>

inline double vectorLength(double x, double y, double z) {
    const double largest = std::max({std::fabs(x), std::fabs(y), std::fabs(z)});
    if (largest >= 0x1p-500 && largest <= 0x1p500) {
        return std::sqrt(x * x + y * y + z * z);
    }
    return std::hypot(x, y, z);
}
