// Where the points of a PointTree node lie as seen from one centre: their distances from
// it within [near, far] and their directions within an angle (the spread) of an axis. It
// bounds the distance from a query to any of them by the law of cosines.
//
// Why a second bound beside the box: from a point near the centre of a surface around it
// (a mesh against its copy scaled down about its centre) every point of the surface is
// about equally far, and a box around part of the surface reaches nearer the centre than
// the surface does, by about its own size. The angle between the query's direction and
// the sector's tells the near part of the surface from the far part much more closely.
//
// Exact as the box bound: the value is taken short of any distance pointDistance can give
// for the points, rounding included, by margins far above it. It bounds nothing
// (-INFINITY) where a length from the centre is no finite number, above 2^300, or below
// 2^-300 without being 0, since squares there would overflow or lose their digits.
#pragma once

#include "tools/fbx_compare/ObjGroups.h"

// A point relative to the centre, with its length; usable within the range above.
struct CentreOffset {
    ObjPoint offset;
    double length;
    bool usable;
};

CentreOffset offsetFrom(const ObjPoint& centre, const ObjPoint& p);

class PointSector {
public:
    PointSector() = default;
    // The sector of the points [begin, end), of which there is at least one.
    PointSector(const ObjPoint& centre, const ObjPoint* begin, const ObjPoint* end);

    // No more than the distance from the query to any point of the sector.
    double distanceAtLeast(const CentreOffset& query) const;

private:
    ObjPoint axis{1, 0, 0};  // of unit length
    double cosSpread = -1;
    double sinSpread = 0;
    double near = 0;
    double far = 0;
    bool usable = false;
};
