// Start-up: from the parent's spawn of this process to the first start-screen frame
// on the screen, split at the entry of main and at the end of the game's start-up.
#include <GL/glew.h>

#include "GameSession.h"
#include "Sections.h"

void measureStartup(std::FILE* out, double spawnedAt, double mainEntered, double setUp) {
    bool drawn = false;
    setFrameObserver([&] {
        glFinish();
        drawn = true;
    });
    while (!drawn)
        loopOnce();
    const double firstFrame = secondsNow();
    setFrameObserver(nullptr);
    std::fprintf(out, "%f %f %f\n", mainEntered - spawnedAt, setUp - spawnedAt,
                 firstFrame - spawnedAt);
}
