// Where the other side's sectors (PointTree.h) are best seen from for the points one side
// searches for, part by part of that side in its tree order.
//
// The side is halved as its tree order splits it, down to parts of leastPoints. A part
// that lies within the box of the other side and far from it compared with its own size,
// as a copy shrunk inside a surface does, is a cluster: it sees the sectors from its own
// middle, from where the surface lies about equally far in every direction. A part that
// lies outside sees them from the middle of the first node of the other side far from it
// compared with that node's size (PointTree::middleOfNodeFarFrom), else from the other
// side's middle: a surface around that middle is then bounded as a cap from outside, where
// its box reaches out by its size. Where clusters were found, the other parts within the
// other side are halved further, down to 64 points, for the pieces of clusters a halving
// cut through: each takes the nearest cluster's centre where that serves it as well, else
// its own middle, up to 256 centres in all; the rest keep the centre before them.
//
// Each centre costs a pass over the other side where it is aimed at (LargestNearest takes
// the parts of one centre together), so leastPoints bounds them. Clusters cut through
// where none was found whole, as where they are smaller than a part or a halving cuts
// through each of them (27 on a grid), beyond 256 centres, or with pieces whose nearest
// centre is another cluster's, are seen from afar, and their searches are slow where the
// other side lies about equally far from them: 27 spheres on a grid, each against its
// copy shrunk by 1e-6 about its centre, take about 6 to 8 times as long as the spheres
// against themselves, growing about 5-fold from 80 000 points to 320 000.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/fbx_compare/PointBox.h"
#include "tools/fbx_compare/PointTree.h"

struct SearchPart {
    std::size_t begin;  // in the points' tree order
    std::size_t end;
    ObjPoint centre;  // where its searches see the other side's sectors from
};

// The parts of points, which stand in tree order (PointTree::arrange), one after another.
std::vector<SearchPart> searchParts(const std::vector<ObjPoint>& points, const PointTree& other,
                                    std::size_t leastPoints);
