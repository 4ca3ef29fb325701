// The real game, driven only through the callbacks GLUT calls: one frame is the
// pointer motions of that frame, then the idle call, then GLUT's own event handling,
// which calls the display callback when a redraw has been requested. The session
// reads the game's state but never changes it.
#pragma once

#include <functional>
#include <optional>

#include "tests/player/steering/PointerSteering.h"

// What the player saw of the pick-ups: artefacts collected, and of those the ones with
// a particle burst (the particle system grew) and with a sound (a new sound channel).
struct PickupCount {
    int pickups = 0;
    int bursts = 0;
    int sounds = 0;
};

class GameSession {
public:
    // The next pointer motion of this frame, asked again after each one; none ends
    // the frame's motions.
    using Steering = std::function<std::optional<PointerPosition>()>;

    void frame(const Steering& steering = {});
    // Frames until the game's timing has ticked `ticks` more times (a tick measures
    // the frame time anew, about once a second).
    void waitForTicks(int ticks);
    // Frames until `done` holds; false when it does not within the seconds given.
    bool waitUntil(const std::function<bool()>& done, double seconds);

    // A press and a release of the left button at (x, y), each followed by a frame.
    void click(int x, int y);

    const PickupCount& pickups() const { return pickups_; }
    int frames() const { return frames_; }
    int motions() const { return motions_; }
    void resetCounts();

private:
    void idleCountingPickups();

    PickupCount pickups_;
    int frames_ = 0;
    int motions_ = 0;
};

// The screen centre as the game computes it.
int centreX();
int centreY();
