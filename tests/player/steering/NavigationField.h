// The way to one goal from every safe cell of the board: the cost of the cheapest path
// to the goal (Dijkstra over the grid), from which a path is read by descent.
//
// A cell is safe when the ball's centre there keeps a margin from the board's edge and
// from every wall, pillar and blocker. Paths are charged extra near edges and
// obstacles, so they keep to the middle of narrow passages. The goal is reached where
// the ball touches the goal's footprint.
#pragma once

#include <vector>

#include "tests/player/steering/NavigationGrid.h"

struct PathPoint {
    Point2 at;
    double clearance;  // room to the nearest edge, wall or blocker
};
using Path = std::vector<PathPoint>;

class NavigationField {
public:
    // `blockers` are obstacles beside the walls and pillars (the gate and the exit
    // while they are closed); `goal` is never one.
    NavigationField(const NavigationGrid& grid, const Footprint& goal, const Footprints& blockers);

    // Cost of the way from p to the goal; infinite when no safe cell is near p.
    double costFrom(Point2 p) const;
    // The way from p to the goal: p itself, the cell centres to the goal, and last the
    // goal's centre, into which the ball is to roll. Empty when no safe cell is near p.
    Path pathFrom(Point2 p) const;

    // Whether the ball's centre is safe in the cell (also counts for goal cells).
    bool safe(int cell) const { return clearance_[cell] >= 0; }

private:
    // The nearest cell with a way to the goal, searched around p; -1 when none is near.
    int nearestReachable(Point2 p) const;

    const NavigationGrid& grid_;
    Point2 goalCentre_;
    std::vector<double> clearance_;  // negative: not safe
    std::vector<double> cost_;
};
