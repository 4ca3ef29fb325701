/*
 * Turns a level layout into the drawn meshes of the board, one node per material. Each helper
 * merges all boxes or cylinders of its kind into a single mesh. Floor tops and slab sides share
 * the same lowered top height, so their edges meet, and walls and cylinders stand on the height of
 * the first floor.
 */
#include "tools/datagen/Board.h"

#include "tools/datagen/Materials.h"
#include "tools/datagen/Shapes.h"

namespace {

double drawnTop(const LayoutBox& floor) {
    return floor.centre.y + floor.half.y - kDrawnBelowPhysical;
}

Mesh floorTops(const LevelLayout& layout) {
    Mesh mesh;
    for (const LayoutBox& f : layout.floors) {
        const double y = drawnTop(f);
        const double x0 = f.centre.x - f.half.x, x1 = f.centre.x + f.half.x;
        const double z0 = f.centre.z - f.half.z, z1 = f.centre.z + f.half.z;
        // Texture coordinates come from world positions, so the pattern repeats every 4 units and
        // runs on across adjoining floors: x from -8 to 8 gives u from -2 to 2.
        const double tile = 4.0;
        mesh.append(quad({{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}}, {0, 1, 0},
                         {{x0 / tile, -z0 / tile},
                          {x1 / tile, -z0 / tile},
                          {x1 / tile, -z1 / tile},
                          {x0 / tile, -z1 / tile}}));
    }
    return mesh;
}

Mesh slabSides(const LevelLayout& layout) {
    Mesh mesh;
    for (const LayoutBox& f : layout.floors) {
        const double y = drawnTop(f);
        // The erase below relies on box() listing its top face first: two triangles are six index
        // entries.
        Mesh slab = box({f.centre.x - f.half.x, y - kDrawnSlabThickness, f.centre.z - f.half.z},
                        {f.centre.x + f.half.x, y, f.centre.z + f.half.z}, 2.0);
        // The top face (the first two triangles) belongs to the floor-top group.
        slab.triangles.erase(slab.triangles.begin(), slab.triangles.begin() + 6);
        mesh.append(slab);
    }
    return mesh;
}

Mesh walls(const LevelLayout& layout, double surface) {
    Mesh mesh;
    // The layout's own height for a wall is not used; each is drawn from the surface up to the
    // same height.
    for (const LayoutBox& w : layout.walls) {
        mesh.append(box({w.centre.x - w.half.x, surface, w.centre.z - w.half.z},
                        {w.centre.x + w.half.x, surface + kDrawnWallHeight, w.centre.z + w.half.z},
                        1.0));
    }
    return mesh;
}

Mesh cylinders(const LevelLayout& layout, double surface) {
    Mesh mesh;
    LatheOptions options;
    options.segments = 20;
    // The bottom rests on the floor, so no cap is made there.
    options.capBottom = false;
    options.uRepeat = 2;
    for (const LayoutCylinder& c : layout.cylinders) {
        // Equal radii make the frustum a cylinder, built around the origin from height 0 and then
        // moved to its place.
        mesh.append(frustum(c.radius, 0, c.radius, kDrawnCylinderHeight, options),
                    Transform::translation({c.centre.x, surface, c.centre.z}));
    }
    return mesh;
}

}  // namespace

std::vector<FbxNodeDesc> buildBoard(const LevelLayout& layout) {
    // One height serves all walls and cylinders, whichever floor they stand on; a layout without
    // floors puts them at 0.
    const double surface = layout.floors.empty() ? 0.0 : drawnTop(layout.floors.front());
    std::vector<FbxNodeDesc> nodes = {
        meshNode(floorTops(layout), "Boden", texturedMaterial("Boden")),
        meshNode(slabSides(layout), "Rand", texturedMaterial("Rand")),
        meshNode(walls(layout, surface), "Mauern", texturedMaterial("Mauern")),
    };
    // No node is made for an empty group of cylinders, so the result has three or four nodes.
    if (!layout.cylinders.empty()) {
        nodes.push_back(
            meshNode(cylinders(layout, surface), "Saeulen", texturedMaterial("Saeulen", 40, 0.6)));
    }
    return nodes;
}
