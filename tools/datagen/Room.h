// The six models of a level's room, a box around the board whose half extents are the
// level's "Hintergrund" point E. The level places each model with fixed transforms;
// each model here is that wall's inside face carried back through its placement, so
// that every wall faces into the room. The four side walls share one sky texture whose
// left and right edges meet at the corners (u runs the same way round on every wall,
// v from the room's floor up to its ceiling).
#pragma once

#include <vector>

#include "tools/datagen/Geometry.h"
#include "tools/fbx_writer/FbxWriter.h"

enum class RoomPart { Left, Right, Front, Back, Top, Bottom };

// The transform the level applies to a room model, for the half extents `room`.
Transform roomPlacement(RoomPart part, Vec3 room);

// The room model: one textured quad; the floor's texture repeats `floorRepeat` times.
std::vector<FbxNodeDesc> buildRoomPart(RoomPart part, Vec3 room, double floorRepeat);
