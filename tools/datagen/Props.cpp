/*
 * Models the props as meshes put together from boxes, lathe shapes, a sphere and a quad. Each
 * builder gathers the parts that share a material into one Mesh and returns one node per material.
 * Parts are written directly in the prop's own coordinates with y up, and only the wheel needs
 * transforms to place its pieces.
 */
#include "tools/datagen/Props.h"

#include "tools/datagen/Materials.h"
#include "tools/datagen/Shapes.h"

namespace {

using T = Transform;
const Vec3 kAxisX{1, 0, 0}, kAxisY{0, 1, 0}, kAxisZ{0, 0, 1};

// Takes half extents, so a part's full size is twice the numbers given.
Mesh boxAt(Vec3 centre, Vec3 half, double tile) {
    return box(centre - half, centre + half, tile);
}

}  // namespace

std::vector<FbxNodeDesc> buildCrateGate() {
    const Mesh crate = box({-1, -0.5, -1}, {1, 1.5, 1}, 2.0);
    return {meshNode(crate, "Kiste", texturedMaterial("Kiste"))};
}

std::vector<FbxNodeDesc> buildExitPortal() {
    Mesh plate = box({-1, 0, -1}, {1, 0.06, 1}, 2.0);
    Mesh frame;
    // The posts stand at 0.92 with a half width of 0.08, so their outer faces end at 1.0, flush
    // with the plate. They reach up to 2.2, while the rails start at 2.17, and this small overlap
    // closes the corners.
    for (double x : {-0.92, 0.92}) {
        for (double z : {-0.92, 0.92})
            frame.append(boxAt({x, 1.1, z}, {0.08, 1.1, 0.08}, 0.5));
    }
    frame.append(boxAt({0, 2.25, -0.92}, {1.0, 0.08, 0.08}, 0.5));
    frame.append(boxAt({0, 2.25, 0.92}, {1.0, 0.08, 0.08}, 0.5));
    frame.append(boxAt({-0.92, 2.25, 0}, {0.08, 0.08, 1.0}, 0.5));
    frame.append(boxAt({0.92, 2.25, 0}, {0.08, 0.08, 1.0}, 0.5));
    // The plate gives off light of its own through the emissive colour, while the frame is only
    // lit.
    return {
        meshNode(plate, "Portal", colouredMaterial("Portal", {1, 1, 1}, 30, 0.5, {0.45, 0.4, 0.2})),
        meshNode(frame, "Rahmen", texturedMaterial("Rahmen", 60, 0.8))};
}

std::vector<FbxNodeDesc> buildTable() {
    const Mesh top = box({-1.3, 1.86, -0.9}, {1.3, 2.0, 0.9}, 2.0);
    Mesh legs;
    for (double x : {-1.15, 1.15}) {
        // A leg is 2 * 0.93 = 1.86 high, exactly the underside of the table top; change both
        // together.
        for (double z : {-0.75, 0.75})
            legs.append(boxAt({x, 0.93, z}, {0.06, 0.93, 0.06}, 0.5));
    }
    return {meshNode(top, "Tischplatte", texturedMaterial("Tischplatte", 20, 0.25)),
            meshNode(legs, "Tischbeine", texturedMaterial("Tischbeine", 50, 0.7))};
}

std::vector<FbxNodeDesc> buildParasol() {
    LatheOptions canopyShape;
    canopyShape.segments = 12;
    canopyShape.smooth = false;
    canopyShape.capBottom = false;
    canopyShape.uRepeat = 1;
    // The canopy narrows from radius 1.9 at height 2.1 to a point at 2.8, open below. The pole
    // runs to 2.9 and so shows 0.1 above the tip.
    const Mesh canopy = frustum(1.9, 2.1, 0.0, 2.8, canopyShape);
    LatheOptions poleShape;
    poleShape.segments = 8;
    const Mesh pole = frustum(0.05, 0.0, 0.05, 2.9, poleShape);
    return {meshNode(canopy, "Schirm", texturedMaterial("Schirm", 8, 0.1)),
            meshNode(pole, "Stange", texturedMaterial("Stange", 50, 0.7))};
}

std::vector<FbxNodeDesc> buildMill() {
    LatheOptions tower;
    tower.segments = 8;
    tower.smooth = false;
    tower.capBottom = false;
    tower.uRepeat = 4;
    tower.vTile = 2.5;
    Mesh walls = frustum(1.7, -0.5, 1.4, 4.5, tower);
    // Copied from the tower so that roof and walls have the same eight flat sides. The roof is 1.9
    // wide in radius where the wall top has 1.4, so its underside shows and needs the bottom cap.
    LatheOptions roofShape = tower;
    roofShape.capBottom = true;
    roofShape.vTile = 1.5;
    const Mesh roof = frustum(1.9, 4.5, 0.0, 6.9, roofShape);
    // The tower tapers, so each opening has its own distance from the axis. At the door's middle
    // the radius is about 1.64, and the door spans 1.55 to 1.71, partly sunk into the wall; its
    // foot at -0.5 matches the tower's.
    Mesh openings = boxAt({0, 0.55, 1.63}, {0.45, 1.05, 0.08}, 1.0);  // door towards the camera
    openings.append(boxAt({0, 3.0, 1.47}, {0.3, 0.4, 0.08}, 1.0));
    openings.append(boxAt({-1.47, 2.4, 0}, {0.08, 0.4, 0.3}, 1.0));
    return {meshNode(walls, "Mauerwerk", texturedMaterial("Mauerwerk")),
            meshNode(roof, "Dach", texturedMaterial("Dach", 10, 0.2)),
            meshNode(openings, "Tuer", texturedMaterial("Tuer"))};
}

std::vector<FbxNodeDesc> buildWheel() {
    const double rimRadius = 2.2;
    const int spokes = 8;
    Mesh wood;
    for (double side : {-0.38, 0.38}) {
        for (int i = 0; i < 24; ++i) {  // each rim as a ring of short planks
            // The plank is first moved out to the rim and then turned about the axle, which keeps
            // it tangent. 24 steps of 15 degrees close the ring; a step is about 0.576 long at
            // radius 2.2 and a plank 0.6, so neighbours overlap slightly.
            const T place = T::rotation(i * 15.0, kAxisX) * T::translation({side, rimRadius, 0});
            wood.append(boxAt({0, 0, 0}, {0.06, 0.1, 0.3}, 1.0), place);
        }
    }
    for (int i = 0; i < spokes; ++i) {
        // The extra 7.5 degrees is half a plank step, so spokes and paddles meet the rim where two
        // planks join.
        const T turn = T::rotation(i * 360.0 / spokes + 7.5, kAxisX);
        for (double side : {-0.38, 0.38}) {
            wood.append(boxAt({side, rimRadius / 2, 0}, {0.05, rimRadius / 2, 0.06}, 1.0), turn);
        }
        // Half width 0.45 lets the paddle reach across both rims, whose outer sides lie at 0.44.
        wood.append(boxAt({0, rimRadius + 0.05, 0}, {0.45, 0.35, 0.05}, 1.0), turn);  // paddle
    }
    LatheOptions axleShape;
    axleShape.segments = 10;
    const Mesh axleAlongY = frustum(0.12, -0.6, 0.12, 2.3, axleShape);
    Mesh axle;
    // The turn takes +y to -x, so the axle runs from x = 0.6 in front of the wheel to -2.3 behind
    // it.
    axle.append(axleAlongY, T::rotation(90, kAxisZ));  // along -x, back into the mill
    return {meshNode(wood, "Rad", texturedMaterial("Rad")),
            meshNode(axle, "Achse", texturedMaterial("Achse", 60, 0.8))};
}

std::vector<FbxNodeDesc> buildBall() {
    FbxMaterialDesc shell = texturedMaterial("Kugel", 80, 0.9);
    return {meshNode(sphere(0.23, 24, 16), "Kugel", shell)};
}

std::vector<FbxNodeDesc> buildArtefact() {
    LatheOptions gem;
    gem.segments = 6;
    gem.smooth = false;
    // Two cones meet at radius 0.75 and height 0.8, so caps there would lie hidden inside the
    // crystal, and the outer ends are points.
    gem.capBottom = gem.capTop = false;
    Mesh crystal = frustum(0.0, 0.15, 0.75, 0.8, gem);
    crystal.append(frustum(0.75, 0.8, 0.0, 2.0, gem));
    for (Vec2& uv : crystal.uvs)
        uv = {0, 0};  // untextured: no pattern from coordinates
    return {meshNode(crystal, "Artefakt",
                     colouredMaterial("Artefakt", rgb(0x4ff2c8), 70, 1.0, rgb(0x0f5046), 0.35))};
}

std::vector<FbxNodeDesc> buildScreen() {
    // Window position = centre + (0.125 * width * x, 0.1675 * height * z).
    const double halfX = 0.5 / 0.125, halfZ = 0.5 / 0.1675;
    // halfX is 4, as 0.125 * 4 is half the window width, and halfZ is about 2.985, so the quad
    // fills the window exactly. v is 1 along -halfZ and 0 along +halfZ; swapping them would turn
    // the picture upside down.
    const Mesh screen =
        quad({{-halfX, 0, -halfZ}, {halfX, 0, -halfZ}, {halfX, 0, halfZ}, {-halfX, 0, halfZ}},
             {0, 1, 0}, {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    return {meshNode(screen, "Bild", texturedMaterial("Bild", 1, 0.0))};
}
