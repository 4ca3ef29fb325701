// Level loads as the S key requests them, alternating between levels 1 and 2, with a
// few frames drawn after each (the vertex buffers are built at the first frame): the
// duration of the idle call that runs each load, and the resident size on the way.
#include <map>
#include <vector>

#include "GameSession.h"
#include "Sections.h"
#include "Statistics.h"

namespace {

constexpr int framesAfterLoad = 3;

void drawFrames() {
    for (int i = 0; i < framesAfterLoad; ++i)
        loopOnce();
}

}  // namespace

void measureLoadsAndMemory(std::FILE* out, int loads) {
    std::map<int, std::vector<double>> loadSeconds;
    std::map<int, long> residentAfter;
    for (int load = 1; load <= loads; ++load) {
        const int level = load % 2 == 1 ? 1 : 2;
        loadSeconds[level].push_back(load == 1 ? clickPlay() : skipToLevel(level));
        drawFrames();
        if (load == 1 || load == 10 || load == loads)
            residentAfter[load] = residentKilobytes();
    }

    std::fprintf(out, "Level loads (the idle call that runs loadLevel), %d loads\n", loads);
    std::fprintf(out, "%5s %6s %9s %10s %9s\n", "level", "loads", "first s", "median s", "max s");
    for (const auto& [level, seconds] : loadSeconds) {
        double slowest = 0;
        for (double s : seconds)
            slowest = s > slowest ? s : slowest;
        std::fprintf(out, "%5d %6zu %9.3f %10.3f %9.3f\n", level, seconds.size(), seconds.front(),
                     median(seconds), slowest);
    }
    std::fprintf(out, "\nResident size after level loads\n%6s %10s\n", "loads", "MB");
    for (const auto& [load, kilobytes] : residentAfter)
        std::fprintf(out, "%6d %10.1f\n", load, kilobytes / 1024.0);
    const double growth = 100.0 * (residentAfter[loads] - residentAfter[10]) / residentAfter[10];
    std::fprintf(out, "growth from 10 to %d loads: %.1f %%\n", loads, growth);
}
