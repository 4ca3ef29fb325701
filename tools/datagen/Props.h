// The level's standing models and the shared ones. Each returns the model's root
// children in the order its ".info" file numbers their textures. Model origins follow
// where the level draws them (all in the board frame, whose plane y = 0 is the drawn
// board surface):
//  - gate ("blocker") 0.5 above the end point: its base lies at y = -0.5;
//  - exit at the end point: base at y = 0;
//  - in the second level the gate section sits 2 lower and the end point 2 higher, so
//    the mill's base lies at y = -0.5 and its wheel turns about x at (2.3, 4.5, 0);
//  - table at the board origin, its parasol turning about (0, 2, 0), the table top.
#pragma once

#include <vector>

#include "tools/fbx_writer/FbxWriter.h"

std::vector<FbxNodeDesc> buildCrateGate();   // 1 crate
std::vector<FbxNodeDesc> buildExitPortal();  // 1 glowing floor plate, 2 frame
std::vector<FbxNodeDesc> buildTable();       // 1 top, 2 legs
std::vector<FbxNodeDesc> buildParasol();     // 1 canopy, 2 pole
std::vector<FbxNodeDesc> buildMill();        // 1 walls, 2 roof, 3 door and windows
std::vector<FbxNodeDesc> buildWheel();       // 1 wooden wheel, 2 axle

// The ball: radius 0.23 like its physical sphere; 1 textured shell.
std::vector<FbxNodeDesc> buildBall();
// The artefact: a translucent crystal on the board surface, a little smaller than its
// 2 x 2 trigger box; untextured (it has no ".info" file).
std::vector<FbxNodeDesc> buildArtefact();
// A start or help screen: the flat quad that the screen transform stretches over the
// whole window (model x -4..4 across, z top to bottom), facing up; 1 screen picture.
std::vector<FbxNodeDesc> buildScreen();
