// Where the six room models stand around the board: the level draws the room this way,
// and the room's display list records the very same calls.
#pragma once

#include "engine/RenderSettings.h"

class Level;

// Bottom with the bound program, then program 0 for the walls and the ceiling; each
// model in its own matrix push and pop. The room's half extents are backgroundPoint.
void placeRoom(Level& level, const RenderSettings* settings);
