// Random default transforms for the tests of global transforms: every part set, in every
// rotation order, with negative scales, and now and then a zero scale or one so large or
// small that products of a few leave the doubles, where their grouping shows.
#pragma once

#include <iterator>
#include <random>

#include "platform/fbx_kit/FbxNodeTransform.h"

inline double randomBetween(std::mt19937_64& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

inline FbxTriple randomTriple(std::mt19937_64& random, double low, double high) {
    return {randomBetween(random, low, high), randomBetween(random, low, high),
            randomBetween(random, low, high)};
}

// Mostly between 0.1 and 4 of either sign; one time in eight the same extreme value on
// every axis, one time in sixteen on one axis.
inline FbxTriple randomScaling(std::mt19937_64& random) {
    static constexpr double kExtremes[] = {0.0, 1e200, -1e200, 1e-200, 1e300, -1e300};
    FbxTriple scaling = randomTriple(random, 0.1, 4);
    for (double& s : scaling) {
        s = random() % 2 == 0 ? s : -s;
    }
    const double extreme = kExtremes[random() % std::size(kExtremes)];
    switch (random() % 16) {
        case 0:
        case 1:
            return {extreme, extreme, extreme};
        case 2:
            scaling[random() % 3] = extreme;
            return scaling;
        default:
            return scaling;
    }
}

inline FbxDefaultTransform randomTransform(std::mt19937_64& random) {
    FbxDefaultTransform t;
    t.translation = randomTriple(random, -100, 100);
    t.rotation = randomTriple(random, -360, 360);
    t.scaling = randomScaling(random);
    t.rotationOffset = randomTriple(random, -10, 10);
    t.rotationPivot = randomTriple(random, -10, 10);
    t.scalingOffset = randomTriple(random, -10, 10);
    t.scalingPivot = randomTriple(random, -10, 10);
    t.preRotation = randomTriple(random, -180, 180);
    t.postRotation = randomTriple(random, -180, 180);
    t.rotationOrder = static_cast<int>(random() % 7);
    return t;
}
