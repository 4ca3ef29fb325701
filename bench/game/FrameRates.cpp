// Frame rate during play: the ball rolling round a small circle on the rocking board,
// every frame drawn as GLUT's loop draws it (shadow pass, camera pass, head-up
// display, swap). A frame's time is the time between two finished frames. The drawing
// paths take turns in slices of a second, so that other work on the machine weighs on
// all of them alike.
#include <GL/glew.h>

#include <time.h>

#include <cstdlib>
#include <iterator>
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

constexpr double sliceSeconds = 1.0;
constexpr double warmUpSeconds = 0.25;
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

struct PathFrames {
    std::vector<double> frameTimes;
    double processorSeconds = 0;
    int falls = 0;
};

void playSlice(const DrawingPath& path, PathFrames& frames) {
    usePath(path);
    play(warmUpSeconds);
    const int livesBefore = livesLost;
    const double processorBefore = processorSeconds();
    const std::vector<double> slice = play(sliceSeconds);
    frames.processorSeconds += processorSeconds() - processorBefore;
    frames.falls += livesLost - livesBefore;
    frames.frameTimes.insert(frames.frameTimes.end(), slice.begin(), slice.end());
}

void reportRow(std::FILE* out, int level, const DrawingPath& path, const PathFrames& frames) {
    const std::vector<double>& times = frames.frameTimes;
    std::fprintf(out, "%5d  %-15s %7zu %11.1f %13.1f %13.1f %6d\n", level, path.name, times.size(),
                 1.0 / median(times), 1.0 / percentile(times, 0.95),
                 1000 * frames.processorSeconds / times.size(), frames.falls);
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
        constexpr int pathCount = std::size(drawingPaths);
        PathFrames frames[pathCount];
        for (double played = 0; played < seconds; played += sliceSeconds) {
            for (int i = 0; i < pathCount; ++i)
                playSlice(drawingPaths[i], frames[i]);
        }
        for (int i = 0; i < pathCount; ++i)
            reportRow(out, level, drawingPaths[i], frames[i]);
    }
}
