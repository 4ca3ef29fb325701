// The board model of a level ("map.fbx"), built from the level's layout so that what
// is drawn is exactly what the physics holds: the floor slabs' footprints, the walls'
// footprints and the cylinders' radii. Groups, in the order "map.info" textures them:
// 1 floor tops, 2 slab sides and undersides, 3 walls, 4 cylinders (only when the level
// has cylinders).
#pragma once

#include <vector>

#include "tools/datagen/LevelLayout.h"
#include "tools/fbx_writer/FbxWriter.h"

// Drawn heights above the board surface: low walls and pillars, a thin slab below.
constexpr double kDrawnWallHeight = 0.8;
constexpr double kDrawnCylinderHeight = 1.6;
constexpr double kDrawnSlabThickness = 0.6;

std::vector<FbxNodeDesc> buildBoard(const LevelLayout& layout);
