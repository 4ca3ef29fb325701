#include "tools/fbx_compare/PointSector.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/fbx_compare/PointLength.h"

namespace {

// Rounding moves each length, cosine and sine here by a few units in the last place of
// the lengths involved (about 1e-16 of them); these margins are thousands of times that.
constexpr double kLengthMargin = 1e-12;  // of the sum of the lengths involved
constexpr double kCosineMargin = 1e-12;  // of 1 - cos, for the angle to the sector
constexpr double kAngleMargin = 1e-12;   // of an angle, in radians

double dot(const ObjPoint& a, const ObjPoint& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double lengthOf(const ObjPoint& v) {
    return vectorLength(v.x, v.y, v.z);
}

double crossLength(const ObjPoint& a, const ObjPoint& b) {
    return lengthOf({a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x});
}

// Of two vectors of any length, neither of them 0.
double angleBetween(const ObjPoint& a, const ObjPoint& b) {
    return std::atan2(crossLength(a, b), dot(a, b));
}

bool withinSquareRange(double length) {
    return length == 0 || (length >= 0x1p-300 && length <= 0x1p300);
}

}  // namespace

CentreOffset offsetFrom(const ObjPoint& centre, const ObjPoint& p) {
    const ObjPoint offset{p.x - centre.x, p.y - centre.y, p.z - centre.z};
    const bool finite = std::isfinite(offset.x) && std::isfinite(offset.y) &&
                        std::isfinite(offset.z) && std::fabs(offset.x) <= 0x1p300 &&
                        std::fabs(offset.y) <= 0x1p300 && std::fabs(offset.z) <= 0x1p300;
    const double length = finite ? lengthOf(offset) : INFINITY;
    return {offset, length, finite && withinSquareRange(length)};
}

PointSector::PointSector(const ObjPoint& centre, const ObjPoint* begin, const ObjPoint* end) {
    std::vector<CentreOffset> offsets;
    offsets.reserve(static_cast<std::size_t>(end - begin));
    ObjPoint directions{0, 0, 0};
    for (const ObjPoint* p = begin; p != end; ++p) {
        offsets.push_back(offsetFrom(centre, *p));
        const CentreOffset& o = offsets.back();
        if (!o.usable) {
            return;
        }
        if (o.length > 0) {
            directions = {directions.x + o.offset.x / o.length,
                          directions.y + o.offset.y / o.length,
                          directions.z + o.offset.z / o.length};
        }
    }
    setAxis(directions);
    double leastCos = 1;
    near = INFINITY;
    for (const CentreOffset& o : offsets) {
        near = std::min(near, o.length);
        far = std::max(far, o.length);
        leastCos = std::min(leastCos, o.length > 0 ? dot(axis, o.offset) / o.length : -1.0);
    }
    // Widened by the margin first, so that a direction rounded the other way still lies
    // within it.
    setSpread(std::acos(std::clamp(leastCos - kCosineMargin, -1.0, 1.0)));
    usable = true;
}

PointSector::PointSector(const PointSector& a, std::size_t countA, const PointSector& b,
                         std::size_t countB, const CentreOffset& point) {
    if (!a.usable || !b.usable || !point.usable) {
        return;
    }
    near = std::min({a.near, b.near, point.length});
    far = std::max({a.far, b.far, point.length});
    const auto weighted = [](const ObjPoint& v, double weight) {
        return ObjPoint{v.x * weight, v.y * weight, v.z * weight};
    };
    const ObjPoint fromA = weighted(a.axis, static_cast<double>(countA));
    const ObjPoint fromB = weighted(b.axis, static_cast<double>(countB));
    const ObjPoint fromPoint =
        point.length > 0 ? weighted(point.offset, 1 / point.length) : ObjPoint{0, 0, 0};
    setAxis({fromA.x + fromB.x + fromPoint.x, fromA.y + fromB.y + fromPoint.y,
             fromA.z + fromB.z + fromPoint.z});
    // A direction within a part's spread of its axis lies within that spread plus the
    // part's angle to the new axis; each angle is taken a margin wide.
    const double spreadOfA = angleBetween(axis, a.axis) + a.spread();
    const double spreadOfB = angleBetween(axis, b.axis) + b.spread();
    const double spreadOfPoint = point.length > 0 ? angleBetween(axis, point.offset) : M_PI;
    setSpread(std::min(M_PI, std::max({spreadOfA, spreadOfB, spreadOfPoint}) + kAngleMargin));
    usable = true;
}

// The mean of the directions, where they do not cancel out; otherwise any axis will do,
// and the spread becomes the whole sphere. The spread is measured from the axis, so any
// direction serves, but it must be of unit length however nearly the directions cancel:
// they are scaled to a largest component of 1 before their length is taken.
void PointSector::setAxis(const ObjPoint& directions) {
    const double largest =
        std::max({std::fabs(directions.x), std::fabs(directions.y), std::fabs(directions.z)});
    if (largest > 0) {
        const ObjPoint scaled{directions.x / largest, directions.y / largest,
                              directions.z / largest};
        const double length = std::sqrt(dot(scaled, scaled));
        axis = {scaled.x / length, scaled.y / length, scaled.z / length};
    }
}

void PointSector::setSpread(double angle) {
    cosSpread = std::cos(angle);
    sinSpread = std::sin(angle);
}

double PointSector::spread() const {
    return std::atan2(sinSpread, cosSpread) + kAngleMargin;
}

// With V the query's length from the centre, r a point's and b the angle between their
// directions, the squared distance is (r - V)^2 + 2 r V (1 - cos b). The angle is at
// least the query's angle to the axis less the spread, and r within [near, far].
double PointSector::distanceAtLeast(const CentreOffset& query) const {
    // From as far from the centre as some of the points, the box around them bounds about
    // as well, for less.
    if (!usable || !query.usable || (query.length >= near && query.length <= far)) {
        return -INFINITY;
    }
    double oneLessCos = 0;
    if (query.length > 0) {
        const double cosToAxis = dot(axis, query.offset) / query.length;
        if (cosToAxis < cosSpread) {
            const double sinToAxis = crossLength(axis, query.offset) / query.length;
            const double cosOutside = cosToAxis * cosSpread + sinToAxis * sinSpread;
            oneLessCos = std::max(0.0, 1 - cosOutside - kCosineMargin);
        }
    }
    const double r = std::clamp(query.length * (1 - oneLessCos), near, far);
    const double distance =
        std::sqrt((r - query.length) * (r - query.length) + 2 * r * query.length * oneLessCos);
    return (distance - kLengthMargin * (far + query.length)) * (1 - 0x1p-40);
}
