// The measurements, each run in a child process of its own, on the game as its
// start-up leaves it; each writes its report to `out`. The game's console lines go to
// the child's standard output, not to `out`.
#pragma once

#include <cstdio>

// Frame rates of levels 1 and 2 in every drawing path, `seconds` per row, under the
// LP_NUM_THREADS of the process.
void measureFrameRates(std::FILE* out, double seconds);

// The rest of one start-up after the game's start-up ran: the first start-screen frame.
// Writes "<to main> <to set up> <to first frame>" in seconds from `spawnedAt`
// (secondsNow() of the parent just before it started this process).
void measureStartup(std::FILE* out, double spawnedAt, double mainEntered, double setUp);

// `loads` level loads alternating between levels 1 and 2: the duration of each load
// and the resident size after 1, 10 and `loads` loads.
void measureLoadsAndMemory(std::FILE* out, int loads);

// The game logic of one frame without drawing: idle, the frame's physics step and a
// board tilt.
void measureLogic(std::FILE* out, double seconds);
