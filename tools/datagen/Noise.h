// Deterministic, tileable value noise for the procedural textures: the same seed gives
// the same texture on every machine, and a period makes the pattern wrap seamlessly.
#pragma once

// Smooth noise in 0..1 at (x, y), repeating every `period` units in both directions.
double valueNoise(double x, double y, int period, unsigned seed);

// Sum of `octaves` noise layers, each twice the frequency and half the weight; 0..1.
double fractalNoise(double x, double y, int period, int octaves, unsigned seed);
