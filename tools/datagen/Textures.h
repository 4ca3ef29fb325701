// Procedural texture painters. Every texture tiles seamlessly (its noise wraps at the
// image edge), so the models can repeat it across large faces.
#pragma once

#include "tools/datagen/Image.h"

Image paintWoodPlanks(int size, Colour3 light, Colour3 dark, int planks, unsigned seed);
Image paintCrate(int size, unsigned seed);
Image paintStoneWall(int size, Colour3 stone, Colour3 mortar, unsigned seed);
Image paintCobbles(int size, Colour3 stone, Colour3 gap, unsigned seed);
Image paintGrass(int size, Colour3 base, unsigned seed);
Image paintRock(int size, Colour3 base, unsigned seed);
Image paintBrushedMetal(int size, Colour3 base, unsigned seed);
Image paintStripedCloth(int size, Colour3 a, Colour3 b, int stripes, unsigned seed);
Image paintPlaster(int size, Colour3 base, unsigned seed);
Image paintRoofTiles(int size, Colour3 base, unsigned seed);
Image paintWater(int size, Colour3 deep, Colour3 light, unsigned seed);
Image paintGlow(int size, Colour3 centre, Colour3 edge);
Image paintBallShell(int size, Colour3 base, Colour3 band);

struct SkyLook {
    Colour3 zenith, horizon, hills, farHills;
    Colour3 cloud;
    double cloudAmount;  // 0 clear .. 1 overcast
};
// A room wall: sky above a horizon with two rows of hills; its left and right edges
// meet, so neighbouring walls continue it. v 0 is the room's floor, 1 its ceiling.
Image paintSkyWall(int width, int height, const SkyLook& look, unsigned seed);
// The room's ceiling: sky with clouds.
Image paintSkyTop(int size, const SkyLook& look, unsigned seed);
