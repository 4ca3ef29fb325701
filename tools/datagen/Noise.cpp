/*
 * Hashes integer grid points to fixed pseudo-random values and blends between them, then layers
 * such noise at rising frequencies. No state is kept, so a result depends on the arguments alone.
 */
#include "tools/datagen/Noise.h"

#include <cmath>
#include <cstdint>

namespace {

// Unsigned arithmetic wraps by definition, which keeps the hash the same everywhere; the low 24
// bits are scaled to 0..1.
double lattice(int x, int y, unsigned seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(0xffffff);
}

// Its slope is zero at 0 and 1, which hides creases at cell borders.
double smooth(double t) {
    return t * t * (3 - 2 * t);
}

// C++ remainders keep the sign, so the period is added back: wrap(-1, 8) gives 7.
int wrap(int v, int period) {
    return ((v % period) + period) % period;
}

}  // namespace

double valueNoise(double x, double y, int period, unsigned seed) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    auto at = [&](int dx, int dy) {
        return lattice(wrap(x0 + dx, period), wrap(y0 + dy, period), seed);
    };
    const double top = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
    const double bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
    return top + (bottom - top) * ty;
}

double fractalNoise(double x, double y, int period, int octaves, unsigned seed) {
    double sum = 0, weight = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += valueNoise(x, y, period, seed + 101u * i) * weight;
        total += weight;
        x *= 2;
        y *= 2;
        // The period grows with the coordinates, so each layer still repeats over the original
        // tile.
        period *= 2;
        weight *= 0.5;
    }
    // Three octaves weigh 0.5 + 0.25 + 0.125 = 0.875; dividing by that restores 0..1. At least one
    // octave is needed.
    return sum / total;
}
