// A grid of square cells over the board, each knowing how far its centre lies from
// the board's edge and from the nearest wall or pillar: where the ball's centre may
// safely be.
//
// Limits: clearances are measured between cell centres, so they are exact to half a
// cell; the board's edge is that of the untilted floors.
#pragma once

#include <vector>

#include "tests/player/steering/BoardLayout.h"

class NavigationGrid {
public:
    NavigationGrid(const BoardLayout& layout, double cellSize);

    int cellCount() const { return columns_ * rows_; }
    Point2 centreOf(int cell) const;
    // The cell that holds p, or -1 when p lies beyond the grid.
    int cellAt(Point2 p) const;
    // The up to eight cells around a cell, with the distance between the centres.
    struct Neighbour {
        int cell;
        double step;
    };
    std::vector<Neighbour> neighboursOf(int cell) const;

    // Distance from the cell's centre to the board's edge; 0 off the board.
    double edgeClearance(int cell) const { return edgeClearance_[cell]; }
    // Distance from the cell's centre to the nearest wall or pillar.
    double wallDistance(int cell) const { return wallDistance_[cell]; }
    double cellSize() const { return cellSize_; }

private:
    void measureEdgeClearance(const BoardLayout& layout);

    double cellSize_;
    Point2 origin_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<double> edgeClearance_;
    std::vector<double> wallDistance_;
};
