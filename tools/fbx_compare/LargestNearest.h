// The largest distance from a point of either side of every compared pair to the nearest
// point of the other side: the figure fbx_compare prints, over the OBJ's size.
//
// Only that largest one is wanted, so a point's search may stop at any point no farther
// than the largest so far, widened by 2^-34 of it: such a point cannot raise the figure
// by more than that. A search that stopped so raises nothing; one that ran to its end
// gives the point's exact nearest distance and may raise it. Where the distances from a
// point to the other side differ by less than the bounds can tell (a copy shrunk almost
// to one point inside the other), a point's search then ends at about the first point it
// measures instead of searching the whole set. Once the figure is infinite, nothing can
// raise it, and no point is searched for any more.
//
// Exactness: with E the brute force's figure, the result R lies in [E (1 - 1e-10), E].
// R is 0 or the exact nearest distance of some point, so R <= E. Every point's nearest
// distance is R's at the time, or at most where its search could stop, fl(R' + R' 2^-34)
// for the R' of its time, R' <= R: at most R (1 + 2^-34) (1 + 2^-53) < R (1 + 1e-10),
// and so is E.
//
// The verdict is exact too: while the figure is within okUpTo, the largest distance the
// verdict takes as ok, a search stops only within okUpTo as well. So where E is beyond
// okUpTo, the point that gives E either ran to its end, giving R = E, or could not stop
// before the figure was already beyond okUpTo: R is within okUpTo exactly when E is.
//
// The points of one side are taken in the order of a tree of their own, so that a search
// finds the nodes the one before used still in the cache, after a sample spread over the
// side, so that a large distance is known early; part by part, each seeing the other
// side's sectors from where SearchParts.h says, which is why copies nested in each other,
// even almost at one point and in several clusters, cost about as much as files that
// agree.

#pragma once

#include <cstddef>
#include <vector>

#include "tools/fbx_compare/MeshComparison.h"
#include "tools/fbx_compare/PointTree.h"

class LargestNearest {
public:
    // total: the points of every pair, both sides, for the share told to progress.
    LargestNearest(std::size_t total, double okUpTo, ComparisonProgress progress);

    // Both ways: from each point of either side to the nearest of the other.
    void measure(const std::vector<ObjPoint>& scene, const std::vector<ObjPoint>& obj);

    double distance() const { return largest; }

    // Distances from a point to a point measured so far, by every search.
    std::size_t measuredDistances() const { return measured; }

private:
    void measureOneWay(std::vector<ObjPoint> from, const std::vector<ObjPoint>& to);
    void measureEach(std::vector<ObjPoint>& from, const std::vector<ObjPoint>& to);
    void measureOne(const ObjPoint& p, const PointTree& to);
    double stopWithin() const;
    bool settled() const;
    void report(std::size_t pointsDone) const;

    const std::size_t total;
    const double okUpTo;
    const ComparisonProgress progress;  // a copy: a temporary handed in would not last
    std::size_t done = 0;
    std::size_t measured = 0;
    double largest = 0.0;
};
