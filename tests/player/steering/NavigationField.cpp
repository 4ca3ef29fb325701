/*
 * Spreads travel costs outwards from the goal over the grid with Dijkstra's algorithm, once per
 * field, in the constructor. Queries then start from the ball's cell, or the nearest one with a
 * finite cost, and either read its cost or walk downhill to the goal. Clearance is stored beside
 * cost because it both weights the steps and travels with the path as a speed limit for the
 * steering.
 */
#include "tests/player/steering/NavigationField.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace {

// The margins the ball's centre keeps: from the board's edge, and beyond its radius
// from walls, pillars and blockers.
constexpr double kEdgeMargin = 0.3;
constexpr double kObstacleGap = 0.1;
// Where the ball touches the goal (its centre within this of the goal's outline).
constexpr double kTouchDistance = kBallRadius + 0.05;
// Paths pay up to kCrowdingPenalty times their length where the room is below
// kComfortableRoom, so that they keep to the middle of a passage.
constexpr double kComfortableRoom = 1.2;
constexpr double kCrowdingPenalty = 3.0;
// How far from the board the ball may be and still find its way back.
constexpr double kSearchRadius = 2.0;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Factor on a step's length: 1 from a room of 1.2 upwards, 2.5 at a room of 0.6.
double crowding(double room) {
    return 1.0 + kCrowdingPenalty * std::max(0.0, kComfortableRoom - room) / kComfortableRoom;
}

}  // namespace

NavigationField::NavigationField(const NavigationGrid& grid, const Footprint& goal,
                                 const Footprints& blockers)
    : grid_(grid),
      goalCentre_(goal.centre),
      clearance_(grid.cellCount(), -1.0),
      cost_(grid.cellCount(), kInfinity) {
    using Entry = std::pair<double, int>;
    // std::greater puts the cheapest entry on top; the default order would give the dearest.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;

    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        const Point2 centre = grid.centreOf(cell);
        double obstacleRoom = grid.wallDistance(cell) - kBallRadius;
        for (const Footprint& blocker : blockers)
            obstacleRoom = std::min(obstacleRoom, blocker.distanceTo(centre) - kBallRadius);
        const double edgeRoom = grid.edgeClearance(cell);
        // Skipped cells keep a clearance of -1 and an infinite cost, so they never become a start
        // or goal cell.
        if (edgeRoom < kEdgeMargin || obstacleRoom < kObstacleGap)
            continue;
        clearance_[cell] = std::min(edgeRoom, obstacleRoom);
        if (goal.distanceTo(centre) <= kTouchDistance) {
            cost_[cell] = 0;
            open.push({0.0, cell});
        }
    }

    while (!open.empty()) {
        const auto [cost, cell] = open.top();
        open.pop();
        // The queue cannot lower an entry's cost, so an improved cell is pushed again and its
        // older, dearer entry is dropped here.
        if (cost > cost_[cell])
            continue;
        for (const auto& neighbour : grid.neighboursOf(cell)) {
            if (!safe(neighbour.cell))
                continue;
            // The tighter end sets the price, which makes a step cost the same in both directions;
            // costs spread from the goal therefore hold for travel towards it.
            const double room = std::min(clearance_[cell], clearance_[neighbour.cell]);
            const double through = cost + neighbour.step * crowding(room);
            if (through < cost_[neighbour.cell]) {
                cost_[neighbour.cell] = through;
                open.push({through, neighbour.cell});
            }
        }
    }
}

int NavigationField::nearestReachable(Point2 p) const {
    const int here = grid_.cellAt(p);
    if (here >= 0 && cost_[here] < kInfinity)
        return here;
    int best = -1;
    // Starting at the search radius leaves out the corners of the scanned square, which lie
    // farther away than that.
    double bestDistance = kSearchRadius;
    const double step = grid_.cellSize();
    for (double dz = -kSearchRadius; dz <= kSearchRadius; dz += step) {
        for (double dx = -kSearchRadius; dx <= kSearchRadius; dx += step) {
            const int cell = grid_.cellAt({p.x + dx, p.z + dz});
            if (cell < 0 || cost_[cell] == kInfinity)
                continue;
            const double d = distance(p, grid_.centreOf(cell));
            if (d < bestDistance) {
                bestDistance = d;
                best = cell;
            }
        }
    }
    return best;
}

double NavigationField::costFrom(Point2 p) const {
    const int start = nearestReachable(p);
    if (start < 0)
        return kInfinity;
    // The stretch to the cell's centre counts at plain length, without the crowding factor.
    return cost_[start] + distance(p, grid_.centreOf(start));
}

Path NavigationField::pathFrom(Point2 p) const {
    int cell = nearestReachable(p);
    if (cell < 0)
        return {};
    // A path that is found has at least three points: the ball, a cell and the goal's centre. The
    // ball's own point borrows the start cell's clearance.
    Path path{{p, clearance_[cell]}};
    while (true) {
        path.push_back({grid_.centreOf(cell), clearance_[cell]});
        if (cost_[cell] == 0) {
            // Goal cells only touch the outline, so the centre is added to keep the aim point
            // inside the goal.
            path.push_back({goalCentre_, clearance_[cell]});
            return path;
        }
        int next = cell;
        // A reachable cell got its cost from a cheaper neighbour, so each pass moves strictly
        // downhill and the walk ends at a cell of cost 0.
        for (const auto& neighbour : grid_.neighboursOf(cell)) {
            if (cost_[neighbour.cell] < cost_[next])
                next = neighbour.cell;
        }
        cell = next;
    }
}
