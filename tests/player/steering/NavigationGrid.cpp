/*
 * Lays a row-by-row grid of square cells over the rectangle that bounds the floors and works out
 * two distances for each cell centre. The constructor fixes the origin and the column and row
 * counts first, because the index arithmetic and both measurements rest on them. Edge clearance
 * comes from a search over neighbouring cells, wall distance from the exact footprints. Both are
 * stored once, so later queries only look them up.
 */
#include "tests/player/steering/NavigationGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Clearances beyond this do not matter to the planner, so the search stops there.
constexpr double kClearanceHorizon = 2.0;

bool onFloor(const BoardLayout& layout, Point2 p) {
    return std::any_of(layout.floors.begin(), layout.floors.end(),
                       [p](const Rect& floor) { return floor.contains(p); });
}

}  // namespace

NavigationGrid::NavigationGrid(const BoardLayout& layout, double cellSize) : cellSize_(cellSize) {
    // The bounds start at 0, so the grid covers the origin even when no floor does.
    double minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    for (const Rect& floor : layout.floors) {
        minX = std::min(minX, floor.centre.x - floor.halfX);
        maxX = std::max(maxX, floor.centre.x + floor.halfX);
        minZ = std::min(minZ, floor.centre.z - floor.halfZ);
        maxZ = std::max(maxZ, floor.centre.z + floor.halfZ);
    }
    // One cell of margin all round, so that the board's edge lies inside the grid.
    origin_ = {minX - cellSize, minZ - cellSize};
    // With floors from x = -1 to 1 and cells of 0.5 this gives 4 + 2 = 6 columns, starting at
    // -1.5.
    columns_ = static_cast<int>(std::ceil((maxX - minX) / cellSize)) + 2;
    rows_ = static_cast<int>(std::ceil((maxZ - minZ) / cellSize)) + 2;

    measureEdgeClearance(layout);
    // Stays infinite on a level without walls.
    wallDistance_.assign(cellCount(), std::numeric_limits<double>::infinity());
    for (int cell = 0; cell < cellCount(); ++cell) {
        for (const Footprint& wall : layout.walls)
            wallDistance_[cell] = std::min(wallDistance_[cell], wall.distanceTo(centreOf(cell)));
    }
}

Point2 NavigationGrid::centreOf(int cell) const {
    const int column = cell % columns_;
    const int row = cell / columns_;
    return {origin_.x + (column + 0.5) * cellSize_, origin_.z + (row + 0.5) * cellSize_};
}

int NavigationGrid::cellAt(Point2 p) const {
    // Rounded down, not cut: a cast alone would turn -0.3 into 0 and place a point left of the
    // grid in column 0.
    const int column = static_cast<int>(std::floor((p.x - origin_.x) / cellSize_));
    const int row = static_cast<int>(std::floor((p.z - origin_.z) / cellSize_));
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return -1;
    return row * columns_ + column;
}

std::vector<NavigationGrid::Neighbour> NavigationGrid::neighboursOf(int cell) const {
    std::vector<Neighbour> neighbours;
    const int column = cell % columns_;
    const int row = cell / columns_;
    for (int dz = -1; dz <= 1; ++dz) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int c = column + dx;
            const int r = row + dz;
            if ((dx == 0 && dz == 0) || c < 0 || c >= columns_ || r < 0 || r >= rows_)
                continue;
            // One cell size for a straight step, about 1.41 times that for a diagonal one.
            neighbours.push_back({r * columns_ + c, cellSize_ * std::hypot(dx, dz)});
        }
    }
    return neighbours;
}

// For every cell on the board, the distance to the nearest cell off it, less half a
// cell: the edge lies between the two centres.
void NavigationGrid::measureEdgeClearance(const BoardLayout& layout) {
    std::vector<bool> board(cellCount());
    for (int cell = 0; cell < cellCount(); ++cell)
        board[cell] = onFloor(layout, centreOf(cell));

    struct Offset {
        int dx, dz;
        double length;
    };
    const int reach = static_cast<int>(std::ceil(kClearanceHorizon / cellSize_));
    std::vector<Offset> offsets;
    for (int dz = -reach; dz <= reach; ++dz) {
        for (int dx = -reach; dx <= reach; ++dx)
            offsets.push_back({dx, dz, cellSize_ * std::hypot(dx, dz)});
    }
    // Nearest first, so the first cell found off the board is the closest and the search can stop
    // there.
    std::sort(offsets.begin(), offsets.end(),
              [](const Offset& a, const Offset& b) { return a.length < b.length; });

    edgeClearance_.assign(cellCount(), 0.0);
    for (int cell = 0; cell < cellCount(); ++cell) {
        if (!board[cell])
            continue;
        const int column = cell % columns_;
        const int row = cell / columns_;
        double clearance = kClearanceHorizon;
        for (const Offset& offset : offsets) {
            const int c = column + offset.dx;
            const int r = row + offset.dz;
            const bool outside = c < 0 || c >= columns_ || r < 0 || r >= rows_;
            // The range test must come first, since it keeps the index inside the board array;
            // beyond the grid counts as off the board.
            if (outside || !board[r * columns_ + c]) {
                // With cells of 0.1, a cell right beside the edge gets 0.1 - 0.05 = 0.05.
                clearance = offset.length - cellSize_ / 2;
                break;
            }
        }
        // Offsets fill a square, whose corners reach past the horizon, hence the cap.
        edgeClearance_[cell] = std::min(clearance, kClearanceHorizon);
    }
}
