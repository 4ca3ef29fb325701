// The state of the game loop. A plain int: the Space key computes the next state
// from the number (|s - 1|), so the values matter.
#pragma once

#include <cstdlib>

using GameState = int;

enum : GameState { Playing = 0, Paused = 1, LevelComplete = 2, StartScreen = 3, GameOver = 4 };

// On/off switches and the pause toggle flip arithmetically: v = |v - 1|.
inline int flipped(int value) { return std::abs(value - 1); }
