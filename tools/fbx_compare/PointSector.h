// Where the points of a PointTree node lie as seen from one centre: their distances from
// it within [near, far] and their directions within an angle (the spread) of an axis. It
// bounds the distance from a query to any of them by the law of cosines. A node's sector
// is made from its points where they are few, and joined from its halves' above, so that
// a tree's sectors take O(N); a joined spread is a little wider than the points'.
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
// 2^-300 without being 0, since squares there would overflow or lose their digits; nor
// for a query as far from the centre as some of the points, where the box bounds about
// as well, for less.
#pragma once

#include <cstddef>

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

    // A sector holding both sectors, of count points each, and one point more: made
    // without reading their points again, and a little wider than theirs would give.
    PointSector(const PointSector& a, std::size_t countA, const PointSector& b, std::size_t countB,
                const CentreOffset& point);

    // No more than the distance from the query to any point of the sector.
    double distanceAtLeast(const CentreOffset& query) const;

private:
    void setAxis(const ObjPoint& directions);
    void setSpread(double angle);
    double spread() const;  // the angle, taken a margin wide

    ObjPoint axis{1, 0, 0};  // of unit length
    double cosSpread = -1;
    double sinSpread = 0;
    double near = 0;
    double far = 0;
    bool usable = false;
};
