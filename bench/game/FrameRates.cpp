// Frame rate during play: the ball rolling round a small circle on the rocking board,
// every frame drawn as GLUT's loop draws it (shadow pass, camera pass,
// head-up display, swap). A frame's time is the time between two finished frames.
#include <GL/glew.h>

#include <time.h>

#include <cstdlib>
#include <vector>

#include "GameSession.h"
#include "Sections.h"
#include "Statistics.h"
#include "game/Globals.h"

namespace {

struct DrawingPath {
    const char* name;
    int renderMode;
    int displayLists;
};

// The F6 and F7 switches, set without their notification line so that every path
// draws the same head-up display.
constexpr DrawingPath drawingPaths[] = {
    {"vertex buffers", 2, 0},
    {"vertex arrays", 0, 0},
    {"immediate mode", 1, 0},
    {"display lists", 2, 1},
};

constexpr double warmUpSeconds = 1.5;
constexpr double steeringTurnsPerSecond = 0.25;

void usePath(const DrawingPath& path) {
    renderSettings.renderMode = path.renderMode;
    if (path.displayLists == 1) {
        renderSettings.displayLists = 1;
        theLevel.buildDisplayLists(&renderSettings);
    } else if (renderSettings.displayLists == 1) {
        renderSettings.displayLists = 0;
        theLevel.deleteDisplayLists();
    }
}

// Seconds of processor time used by every thread of this process (the game's and the
// rasteriser's); less sensitive to other work on the machine than the frame times.
double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

// Plays for `seconds`; returns the time of each frame finished in that time.
std::vector<double> play(double seconds) {
    std::vector<double> frameTimes;
    double lastFrame = 0;
    setFrameObserver([&] {
        const double now = secondsNow();
        if (lastFrame > 0)
            frameTimes.push_back(now - lastFrame);
        lastFrame = now;
    });
    const double start = secondsNow();
    for (double now = start; now - start < seconds; now = secondsNow()) {
        steer((now - start) * steeringTurnsPerSecond);
        loopOnce();
    }
    setFrameObserver(nullptr);
    return frameTimes;
}

void reportRow(std::FILE* out, int level, const DrawingPath& path, double seconds) {
    usePath(path);
    play(warmUpSeconds);
    const int livesBefore = livesLost;
    const double processorBefore = processorSeconds();
    const std::vector<double> frameTimes = play(seconds);
    const double processorPerFrame = (processorSeconds() - processorBefore) / frameTimes.size();
    std::fprintf(out, "%5d  %-15s %7zu %11.1f %13.1f %13.1f %6d\n", level, path.name,
                 frameTimes.size(), 1.0 / median(frameTimes), 1.0 / percentile(frameTimes, 0.95),
                 1000 * processorPerFrame, livesLost - livesBefore);
}

}  // namespace

void measureFrameRates(std::FILE* out, double seconds) {
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::fprintf(out, "Frame rate at %dx%d, shadows on, %s, LP_NUM_THREADS=%s, %.0f s per row\n",
                 windowWidth, windowHeight, glGetString(GL_RENDERER), threads ? threads : "(unset)",
                 seconds);
    std::fprintf(out, "%5s  %-15s %7s %11s %13s %13s %6s\n", "level", "drawing path", "frames",
                 "median fps", "5th pct fps", "cpu ms/frame", "falls");
    for (int level = 1; level <= 2; ++level) {
        if (level == 1) {
            clickPlay();
        } else {
            skipToLevel(level);
        }
        for (const DrawingPath& path : drawingPaths)
            reportRow(out, level, path, seconds);
    }
}
