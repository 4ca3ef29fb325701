// The game's two sounds, synthesised: the pick-up clink and the music loop.
#pragma once

#include "tools/datagen/Wav.h"

// A short bright metallic clink, mono, about half a second, peaking at -2 dB.
Audio synthesiseClink();

// A calm 32-second loop (16 bars at 120 beats per minute), stereo. Notes that ring past
// the end are wrapped to the start, and both ends fade over a few milliseconds, so the
// loop joins without a click even when the encoder pads the ends with silence.
Audio synthesiseMusic();
