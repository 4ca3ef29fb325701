// Where and how big the ball starts, at every load and every respawn.
#pragma once

inline constexpr float ballStart[3] = {0.0f, 10.0f, 0.0f};
inline constexpr float ballSize = 2.3f;
