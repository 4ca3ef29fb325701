/*
 * Paints textures by evaluating a colour function at the centre of each pixel, in coordinates from
 * 0 to 1. The colour functions layer noise at several scales over simple geometry such as planks,
 * bricks or rings, and use clamped ramps to blend between materials. Different offsets to the seed
 * keep the layers of one picture from repeating the same pattern. The results depend only on the
 * arguments, so a picture can be generated again unchanged.
 */
#include "tools/datagen/Textures.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen/Geometry.h"
#include "tools/datagen/Noise.h"

namespace {

template <class Painter>
Image paint(int width, int height, Painter colourAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A width of 4 samples u at 0.125, 0.375, 0.625 and 0.875. Since 0 and 1 are not
            // reached, painters can turn v * rows into a row number without running past the last
            // row.
            image.at(x, y) = colourAt((x + 0.5) / width, (y + 0.5) / height);
        }
    }
    return image;
}

// The cell count both scales the coordinates and is handed on to the noise, so the two change
// together.
double fbm(double u, double v, int cells, int octaves, unsigned seed) {
    return fractalNoise(u * cells, v * cells, cells, octaves, seed);
}

// Distance to the nearest and second-nearest jittered cell point, wrapping at 1.
struct CellHit {
    double nearest, second;
    unsigned cell;
};

CellHit cells(double u, double v, int count, unsigned seed) {
    // Both distances start at 9 cells, well beyond what a point in the 3 x 3 neighbourhood can be
    // away, so the first points tested replace them.
    CellHit hit{9, 9, 0};
    const int cx = static_cast<int>(u * count), cy = static_cast<int>(v * count);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int gx = cx + dx, gy = cy + dy;
            // The position uses the unwrapped cell but the jitter and id use the wrapped one, so a
            // cell past the edge repeats the one on the opposite side. With 6 cells, -1 becomes 5;
            // the added count is needed because % keeps the negative sign.
            const int wx = (gx % count + count) % count, wy = (gy % count + count) % count;
            const unsigned id = static_cast<unsigned>(wy * count + wx);
            const double px =
                (gx + 0.15 + 0.7 * valueNoise(wx * 7.31, wy * 3.17, 1 << 20, seed)) / count;
            const double py =
                (gy + 0.15 + 0.7 * valueNoise(wx * 5.11, wy * 9.73, 1 << 20, seed + 7)) / count;
            // Multiplying by the count gives distances in cells, so thresholds need no change when
            // the count does.
            const double d = std::hypot(u - px, v - py) * count;
            if (d < hit.nearest) {
                // The former nearest point becomes the second before it is overwritten; swapping
                // these two lines would make both distances equal.
                hit.second = hit.nearest;
                hit.nearest = d;
                hit.cell = id;
            } else if (d < hit.second) {
                hit.second = d;
            }
        }
    }
    return hit;
}

double hash01(unsigned n, unsigned seed) {
    return valueNoise(n * 1.618, seed * 0.5, 1 << 20, seed);
}

Colour3 shade(Colour3 c, double factor) {
    return c * factor;
}

}  // namespace

Image paintWoodPlanks(int size, Colour3 light, Colour3 dark, int planks, unsigned seed) {
    return paint(size, size, [&](double u, double v) {
        const int plank = static_cast<int>(v * planks);
        const double across = v * planks - plank;
        // One value per plank shifts the grain along the plank and also sets its brightness below,
        // so neighbouring planks do not look like one piece.
        const double offset = hash01(static_cast<unsigned>(plank), seed);
        const double grainU = u + offset;
        // Long grain lines along the plank, gently bent by low-frequency noise.
        const double bend = fbm(grainU, v, 2, 3, seed + plank) - 0.5;
        const double lines = 0.5 + 0.5 * std::sin((across * 5.0 + bend * 4.0) * 2 * kPi);
        // The noise runs 16 times finer across the planks than along them, which stretches it into
        // fibres.
        const double fibre = fractalNoise(grainU * 4, v * 64, 4, 3, seed + 31);
        Colour3 c = mix(light, dark, 0.25 * lines + 0.45 * fibre);
        c = shade(c, 0.88 + 0.2 * offset);
        // The distance to the plank's edge in pixels, so the seam stays equally thin at any size.
        // With 256 pixels and 4 planks, the outermost pixel of a plank is 0.5 away and is darkened
        // to 0.65, and the next, at 1.5, is left alone.
        const double edge = std::min(across, 1 - across) * size / planks;
        if (edge < 1.5)
            c = shade(c, 0.55 + 0.2 * edge);
        return c;
    });
}

Image paintCrate(int size, unsigned seed) {
    Image planks = paintWoodPlanks(size, rgb(0xc89a5c), rgb(0x7a5230), 4, seed);
    const double border = 0.1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double u = (x + 0.5) / size, v = (y + 0.5) / size;
            const bool frame = u < border || u > 1 - border || v < border || v > 1 - border;
            const bool brace = std::fabs(u - v) < border * 0.7;
            // One test for both, so that wood under the frame and the diagonal brace is darkened
            // once and not twice.
            if (frame || brace)
                planks.at(x, y) = shade(planks.at(x, y), 0.72);
            // Folding the picture onto one quarter lets a single distance test place all four
            // nails, at 0.05 from the edges. It comes after the darkening so that the nails keep
            // their own colour.
            const double cornerU = std::min(u, 1 - u), cornerV = std::min(v, 1 - v);
            if (std::hypot(cornerU - border / 2, cornerV - border / 2) < 0.012)
                planks.at(x, y) = rgb(0x3a3a3a);  // a nail in each corner
        }
    }
    return planks;
}

Image paintStoneWall(int size, Colour3 stone, Colour3 mortar, unsigned seed) {
    const int rows = 4, perRow = 2;
    return paint(size, size, [&](double u, double v) {
        const int row = static_cast<int>(v * rows);
        const double shifted = u * perRow + (row % 2) * 0.5;
        const int column = static_cast<int>(std::floor(shifted));
        const double inU = shifted - column, inV = v * rows - row;
        // A stone is twice as wide as high, so the horizontal distance is doubled to give joints
        // of equal thickness in both directions.
        const double edge = std::min({inU * 2.0, (1 - inU) * 2.0, inV, 1 - inV});
        // Odd rows are shifted by half a stone, so one stone is cut by the picture's edge. At u =
        // 0.9 in row 1 the column is 2, which wraps to 0, the column at u = 0.1; both halves get
        // the same tone.
        const unsigned id = static_cast<unsigned>((row * 17 + (column % perRow + perRow) % perRow));
        const double tone = 0.8 + 0.3 * hash01(id, seed);
        const double grain = fbm(u, v, 16, 4, seed + 3);
        const Colour3 face = shade(mix(stone, stone * 0.7, grain), tone);
        // Mortar up to 0.04 of a row from the edge, stone from 0.09, and a blend between.
        const double joint = std::clamp((edge - 0.04) / 0.05, 0.0, 1.0);
        return mix(shade(mortar, 0.8 + 0.3 * grain), face * (0.85 + 0.15 * joint), joint);
    });
}

Image paintCobbles(int size, Colour3 stone, Colour3 gap, unsigned seed) {
    return paint(size, size, [&](double u, double v) {
        const CellHit hit = cells(u, v, 6, seed);
        // Near zero where two cell points are almost equally far away, that is along the line
        // between two cobbles, so small values mark the gap.
        const double border = hit.second - hit.nearest;
        const double tone = 0.75 + 0.4 * hash01(hit.cell, seed + 9);
        const double grain = fbm(u, v, 16, 3, seed + 5);
        // Darkens the stone away from its cell point, which makes it look rounded; the lower limit
        // of 0.6 is reached at two thirds of a cell.
        const double bulge = std::clamp(1.0 - hit.nearest * 0.6, 0.6, 1.0);
        const Colour3 face = shade(mix(stone, stone * 0.75, grain), tone * bulge);
        const double joint = std::clamp((border - 0.05) / 0.12, 0.0, 1.0);
        return mix(shade(gap, 0.8 + 0.4 * grain), face, joint);
    });
}

Image paintGrass(int size, Colour3 base, unsigned seed) {
    return paint(size, size, [&](double u, double v) {
        const double patches = fbm(u, v, 4, 4, seed);
        const double blades = fbm(u, v, 64, 2, seed + 17);
        const double streak = valueNoise(u * 128, v * 24, 128, seed + 23);
        Colour3 c = shade(base, 0.7 + 0.5 * patches);
        // The power keeps the bright blades to the peaks of the noise: 0.5 becomes 0.125, while
        // 0.9 still gives 0.73.
        c = mix(c, c * 1.35 + Colour3{0.05, 0.06, 0.0}, std::pow(blades, 3.0));
        c = mix(c, c * 0.7, std::pow(streak, 4.0));
        const double flower = valueNoise(u * 48, v * 48, 48, seed + 41);
        if (flower > 0.93)
            c = mix(c, rgb(0xfff3a0), (flower - 0.93) * 12);
        return c;
    });
}

Image paintRock(int size, Colour3 base, unsigned seed) {
    return paint(size, size, [&](double u, double v) {
        const double n = fbm(u, v, 6, 5, seed);
        const double speckle = valueNoise(u * 96, v * 96, 96, seed + 4);
        // Six layers over the height, bent by the same noise that sets the brightness, so the
        // layers follow the light and dark areas.
        const double strata = 0.5 + 0.5 * std::sin((v * 6 + n * 1.5) * 2 * kPi);
        Colour3 c = shade(base, 0.6 + 0.6 * n + 0.1 * strata);
        if (speckle > 0.85)
            c = shade(c, 0.8);
        const double moss = fbm(u, v, 4, 3, seed + 8);
        // Moss starts where its noise passes 0.62 and stops growing at 0.82, where it covers 60 %,
        // so the rock still shows through.
        return mix(c, rgb(0x4f6b2f), std::clamp((moss - 0.62) * 3.0, 0.0, 0.6));
    });
}

Image paintBrushedMetal(int size, Colour3 base, unsigned seed) {
    return paint(size, size, [&](double u, double v) {
        const double streaks = fractalNoise(u * 2, v * 96, 2, 4, seed);
        // One whole sine period over the height, so the sheen has the same value at the top and
        // bottom edges.
        const double sheen = 0.5 + 0.5 * std::sin(v * 2 * kPi);
        const double scratch = valueNoise(u * 64, v * 256, 64, seed + 2);
        Colour3 c = shade(base, 0.75 + 0.3 * streaks + 0.1 * sheen);
        if (scratch > 0.9)
            c = shade(c, 1.15);
        return c;
    });
}

Image paintStripedCloth(int size, Colour3 a, Colour3 b, int stripes, unsigned seed) {
    return paint(size, size, [&](double u, double v) {
        // An even number of stripes is needed for the colours to alternate across the join at u =
        // 1; with an odd number, two stripes of colour a meet there.
        const bool first = static_cast<int>(u * stripes) % 2 == 0;
        // At pixel centres both sines are 1 or -1 and change sign from one pixel to the next, so
        // the weave is a checkerboard of 1.0 and 0.84.
        const double weave = 0.92 + 0.08 * std::sin(u * size * kPi) * std::sin(v * size * kPi);
        const double folds = 0.9 + 0.1 * fbm(u, v, 4, 2, seed);
        const double hem = v < 0.06 ? 0.8 : 1.0;
        return shade(first ? a : b, weave * folds * hem);
    });
}

Image paintPlaster(int size, Colour3 base, unsigned seed) {
    return paint(size, size, [&](double u, double v) {
        const double n = fbm(u, v, 8, 5, seed);
        const double stains = fbm(u, v, 3, 3, seed + 1);
        Colour3 c = shade(base, 0.85 + 0.25 * n);
        // The factor v makes the stains grow from none at v = 0 to their full strength at v = 1.
        c = mix(c, c * 0.8, std::clamp((stains - 0.55) * 2, 0.0, 0.5) * v);
        return c;
    });
}

Image paintRoofTiles(int size, Colour3 base, unsigned seed) {
    const int rows = 8, perRow = 8;
    return paint(size, size, [&](double u, double v) {
        const int row = static_cast<int>(v * rows);
        const double shifted = u * perRow + (row % 2) * 0.5;
        const double inU = shifted - std::floor(shifted), inV = v * rows - row;
        // 1 along the middle of a tile and 0 at its sides, falling off as a parabola, so each tile
        // looks curved.
        const double round = 1 - std::pow(std::fabs(inU - 0.5) * 2, 2.0);
        // The first 15 % of a row lies in the shadow of the row before it, from 0.6 at the edge to
        // almost 1.
        const double overlap = inV < 0.15 ? 0.6 + inV * 2.5 : 1.0;
        const double tone =
            0.85 + 0.25 * hash01(static_cast<unsigned>(row * 31 + int(shifted)), seed);
        const double grain = fbm(u, v, 16, 3, seed + 6);
        return shade(base, tone * overlap * (0.75 + 0.25 * round) * (0.85 + 0.2 * grain));
    });
}

Image paintWater(int size, Colour3 deep, Colour3 light, unsigned seed) {
    return paint(size, size, [&](double u, double v) {
        // The inner noise shifts the place where the outer one is read, which turns round blotches
        // into drawn-out waves.
        const double waves = fbm(u + 0.3 * fbm(u, v, 4, 2, seed), v, 8, 4, seed + 1);
        // Nothing glints below a wave value of 0.375, and the fourth power leaves only the crests:
        // 0.8 gives 0.68 to the fourth, about 0.21.
        const double glint = std::pow(std::clamp(waves * 1.6 - 0.6, 0.0, 1.0), 4.0);
        return mix(mix(deep, light, waves), rgb(0xffffff), glint * 0.5);
    });
}

Image paintGlow(int size, Colour3 centre, Colour3 edge) {
    return paint(size, size, [&](double u, double v) {
        // Reaches 1 at the middle of each side; the corners lie farther out and are held at the
        // edge colour.
        const double r = std::min(1.0, std::hypot(u - 0.5, v - 0.5) * 2);
        const double rings = 0.9 + 0.1 * std::cos(r * 6 * kPi);
        return mix(centre, edge, std::pow(r, 1.5)) * rings;
    });
}

Image paintBallShell(int size, Colour3 base, Colour3 band) {
    return paint(size, size, [&](double u, double v) {
        // Two crossing rings, so that the ball's roll shows.
        const double lat = std::fabs(v - 0.5), lon = std::fabs(std::fmod(u * 2, 1.0) - 0.5);
        const bool onBand = lat < 0.06 || lon < 0.03;
        const double marble = fbm(u, v, 8, 4, 99);
        return onBand ? band : shade(base, 0.85 + 0.25 * marble);
    });
}

Image paintSkyWall(int width, int height, const SkyLook& look, unsigned seed) {
    const double horizon = 0.47;  // a little below the board, which floats at mid height
    return paint(width, height, [&](double u, double v) {
        const double up = 1 - v;  // 0 at the floor, 1 at the ceiling
        if (up > horizon) {
            const double t = std::clamp((up - horizon) / (1 - horizon), 0.0, 1.0);
            Colour3 sky = mix(look.horizon, look.zenith, std::pow(t, 0.6));
            const double cloud = fbm(u * 2, up * 1.2, 8, 5, seed);
            // Clouds appear where the noise exceeds 1 - cloudAmount and are solid a third above
            // that: an amount of 0.45 starts them at 0.55.
            const double amount = std::clamp((cloud - (1 - look.cloudAmount)) * 3.0, 0.0, 1.0);
            // Clouds fade in over the lowest quarter of the sky, so they do not end in a hard line
            // at the horizon.
            return mix(sky, look.cloud, amount * std::clamp(t * 4, 0.0, 1.0));
        }
        // Both outlines read the noise at a fixed height, so they depend on u alone and form
        // ridges. For noise from 0 to 1 the far one lies between 0.38 and 0.44 and the near one
        // between 0.28 and 0.38, so the near hills do not rise above the far ones.
        const double farLine = horizon - 0.03 - 0.06 * fbm(u, 0.5, 6, 4, seed + 2);
        const double nearLine = horizon - 0.09 - 0.1 * fbm(u, 0.25, 4, 4, seed + 3);
        if (up > farLine)
            return mix(look.farHills, look.horizon, 0.35);
        const double ground = fbm(u * 4, up * 4, 16, 3, seed + 4);
        const Colour3 hills = up > nearLine ? look.farHills : look.hills;
        // The ground darkens downwards, from full brightness at the horizon to 0.6 at the floor.
        return shade(hills, 0.8 + 0.3 * ground) * (0.6 + 0.4 * up / horizon);
    });
}

Image paintSkyTop(int size, const SkyLook& look, unsigned seed) {
    return paint(size, size, [&](double u, double v) {
        const double cloud = fbm(u, v, 6, 5, seed);
        const double amount = std::clamp((cloud - (1 - look.cloudAmount)) * 3.0, 0.0, 1.0);
        // Starts from the zenith colour, which the walls' sky also reaches at the ceiling, so the
        // base colours meet along the upper edges.
        return mix(look.zenith, look.cloud, amount);
    });
}
