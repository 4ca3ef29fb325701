/*
 * Builds one side of the room as a quad in world coordinates, then carries it back through the
 * inverse of that side's placement, so that placing the finished model puts its corners where they
 * started. The same placement function is offered to callers and used for the inverse, which keeps
 * the two in step. Both steps must be given the same part and half extents, or the wall ends up
 * off the box.
 */
#include "tools/datagen/Room.h"

#include "tools/datagen/Materials.h"
#include "tools/datagen/Shapes.h"

namespace {

using T = Transform;

struct WorldQuad {
    Vec3 corners[4];
    Vec3 inward;
    Vec2 uv[4];
};

// The inside face of each part in world coordinates, u increasing to the right as seen
// from the room's centre.
WorldQuad worldQuad(RoomPart part, Vec3 e, double repeat) {
    switch (part) {
        // Going round as Left, Front, Right, Back, the u = 1 edge of one wall is the u = 0 edge of
        // the next. Left, for example, ends at x = -e.x, z = -e.z, which is where Front begins, so
        // reordering one wall's corners alone breaks the join.
        case RoomPart::Left:
            return {{{-e.x, -e.y, e.z}, {-e.x, -e.y, -e.z}, {-e.x, e.y, -e.z}, {-e.x, e.y, e.z}},
                    {1, 0, 0},
                    {{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        case RoomPart::Right:
            return {{{e.x, -e.y, -e.z}, {e.x, -e.y, e.z}, {e.x, e.y, e.z}, {e.x, e.y, -e.z}},
                    {-1, 0, 0},
                    {{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        case RoomPart::Front:
            return {{{-e.x, -e.y, -e.z}, {e.x, -e.y, -e.z}, {e.x, e.y, -e.z}, {-e.x, e.y, -e.z}},
                    {0, 0, 1},
                    {{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        case RoomPart::Back:
            return {{{e.x, -e.y, e.z}, {-e.x, -e.y, e.z}, {-e.x, e.y, e.z}, {e.x, e.y, e.z}},
                    {0, 0, -1},
                    {{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        case RoomPart::Top:
            return {{{-e.x, e.y, -e.z}, {e.x, e.y, -e.z}, {e.x, e.y, e.z}, {-e.x, e.y, e.z}},
                    {0, -1, 0},
                    {{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
        // The floor is returned after the switch, so that the function still ends in a return
        // whichever value comes in.
        case RoomPart::Bottom:
            break;
    }
    return {{{-e.x, -e.y, -e.z}, {e.x, -e.y, -e.z}, {e.x, -e.y, e.z}, {-e.x, -e.y, e.z}},
            {0, 1, 0},
            {{0, repeat}, {repeat, repeat}, {repeat, 0}, {0, 0}}};
}

}  // namespace

Transform roomPlacement(RoomPart part, Vec3 e) {
    const Vec3 x{1, 0, 0}, z{0, 0, 1};
    const T lift = T::translation({0, 0, -e.y});
    switch (part) {
        case RoomPart::Left:
            return T::translation({-e.x, 0, 0}) * T::rotation(90, x) * T::rotation(-90, z) * lift;
        case RoomPart::Right:
            return T::translation({e.x, 0, 0}) * T::rotation(90, x) * T::rotation(90, z) * lift;
        case RoomPart::Front:
            return T::translation({0, 0, -e.z}) * T::rotation(90, x) * lift;
        case RoomPart::Back:
            return T::translation({0, 0, e.z}) * T::rotation(180, z) * T::rotation(-90, x) * lift;
        case RoomPart::Top:
            return T::translation({0, e.y, 0}) * T::rotation(180, x);
        case RoomPart::Bottom:
            break;
    }
    // With e.y = 5 the floor is lowered by 5, so the inverse brings its corners from y = -5 to y =
    // 0 in the model.
    return T::translation({0, -e.y, 0});
}

std::vector<FbxNodeDesc> buildRoomPart(RoomPart part, Vec3 room, double floorRepeat) {
    const WorldQuad world = worldQuad(part, room, floorRepeat);
    const Transform toModel = roomPlacement(part, room).inverse();
    Vec3 corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = toModel.point(world.corners[i]);
    const Mesh mesh = quad(corners, toModel.direction(world.inward), world.uv);
    return {meshNode(mesh, "Raum", texturedMaterial("Raum", 4, 0.0))};
}
