/*
 * Lists which texture files belong to each level and how each one is painted. The lists hold file
 * names with lambdas, so asking for a list paints nothing; an image is made only when its paint
 * function is called. The lambdas capture nothing and can outlive the function that returned them.
 */
#include "tools/datagen/LevelArt.h"

#include "tools/datagen/Textures.h"

namespace {

// One look serves both the sky wall and the sky top of its level, so a colour changed here reaches
// both pictures and they keep matching. The lambdas read it when they run, so painting has to wait
// until static initialisation is over.
const SkyLook kSummerSky{rgb(0x3d7fd6), rgb(0xb9dcf5), rgb(0x4f7d3a),
                         rgb(0x7f9fb0), rgb(0xffffff), 0.45};
const SkyLook kEveningSky{rgb(0x101236), rgb(0x3c1f36), rgb(0x2f3b2a),
                          rgb(0x2a2236), rgb(0x32263c), 0.4};

// The file names have to stay equal to those in the level's \".info\" files. The closing number of
// an entry, where it has one, is used once across both levels' lists.
std::vector<NamedTexture> gardenTextures() {
    return {
        {"wiese.bmp", [] { return paintGrass(256, rgb(0x5c9a3a), 11); }},
        {"holz.bmp", [] { return paintWoodPlanks(256, rgb(0xb98a55), rgb(0x6e4a2a), 4, 12); }},
        {"mauer.bmp", [] { return paintStoneWall(256, rgb(0xb7ab98), rgb(0x6f6a60), 13); }},
        {"kiste.bmp", [] { return paintCrate(256, 14); }},
        {"portal.bmp", [] { return paintGlow(128, rgb(0xfff6c0), rgb(0xe0a020)); }},
        {"messing.bmp", [] { return paintBrushedMetal(128, rgb(0xc9a54a), 15); }},
        {"tisch.bmp", [] { return paintWoodPlanks(256, rgb(0xe2c08a), rgb(0xa57a48), 6, 16); }},
        {"schirm.bmp", [] { return paintStripedCloth(256, rgb(0xd8342c), rgb(0xf4efe4), 6, 17); }},
        {"himmel.bmp", [] { return paintSkyWall(512, 256, kSummerSky, 18); }},
        {"himmeloben.bmp", [] { return paintSkyTop(256, kSummerSky, 19); }},
        {"see.bmp", [] { return paintWater(256, rgb(0x1f5f8a), rgb(0x4fa3c8), 20); }},
    };
}

// Follows the same pattern as the garden list, with numbers from 21 on and its own file names,
// even for the portal.
std::vector<NamedTexture> millTextures() {
    return {
        {"pflaster.bmp", [] { return paintCobbles(256, rgb(0x9c958c), rgb(0x4a463f), 21); }},
        {"balken.bmp", [] { return paintWoodPlanks(256, rgb(0x8a623c), rgb(0x4a3220), 3, 22); }},
        {"fels.bmp", [] { return paintRock(256, rgb(0x8d8478), 23); }},
        {"kupfer.bmp", [] { return paintBrushedMetal(128, rgb(0xc07a4a), 24); }},
        {"portal2.bmp", [] { return paintGlow(128, rgb(0xf0e0ff), rgb(0x7a3fd0)); }},
        {"putz.bmp", [] { return paintPlaster(256, rgb(0xe8dcc4), 25); }},
        {"ziegel.bmp", [] { return paintRoofTiles(256, rgb(0xa8442e), 26); }},
        {"abendhimmel.bmp", [] { return paintSkyWall(512, 256, kEveningSky, 27); }},
        {"abendoben.bmp", [] { return paintSkyTop(256, kEveningSky, 28); }},
        {"teich.bmp", [] { return paintWater(256, rgb(0x1d3448), rgb(0x4d6f86), 29); }},
    };
}

}  // namespace

// Only 1 selects the garden; any other number, not just 2, gets the mill.
std::vector<NamedTexture> levelTextures(int level) {
    return level == 1 ? gardenTextures() : millTextures();
}

std::vector<NamedTexture> sharedTextures() {
    return {{"kugel.bmp", [] { return paintBallShell(256, rgb(0xdfe4ec), rgb(0x2a5caa)); }}};
}
