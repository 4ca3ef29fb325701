// The box around a set of points, for fbx_compare: the OBJ's size, the tree's nodes and
// the centre its sectors are seen from. Empty, its corners are infinities the wrong way
// round, so that the first point extended by becomes both.
#pragma once

#include <algorithm>
#include <cmath>

#include "tools/fbx_compare/ObjGroups.h"

struct PointBox {
    ObjPoint low{INFINITY, INFINITY, INFINITY};
    ObjPoint high{-INFINITY, -INFINITY, -INFINITY};

    static PointBox around(const ObjPoint* begin, const ObjPoint* end) {
        PointBox box;
        box.extend(begin, end);
        return box;
    }

    void extend(const ObjPoint* begin, const ObjPoint* end) {
        for (const ObjPoint* p = begin; p != end; ++p) {
            low = {std::min(low.x, p->x), std::min(low.y, p->y), std::min(low.z, p->z)};
            high = {std::max(high.x, p->x), std::max(high.y, p->y), std::max(high.z, p->z)};
        }
    }

    bool holds(const ObjPoint& p) const {
        return low.x <= p.x && p.x <= high.x && low.y <= p.y && p.y <= high.y && low.z <= p.z &&
               p.z <= high.z;
    }

    // Halved before adding, so that a box spanning more than a double holds has one too.
    ObjPoint middle() const {
        return {low.x / 2 + high.x / 2, low.y / 2 + high.y / 2, low.z / 2 + high.z / 2};
    }
};
