// The automated player's plan for one level: the round over the artefacts, the way to
// the current goal (the next artefact of the round still there, then the exit once
// the gate is gone), and the tilt that takes the ball along it.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "tests/player/steering/BallController.h"
#include "tests/player/steering/BoardFrame.h"
#include "tests/player/steering/CollectionRound.h"

// The physics time that passes between two frames of the game: the frame's own step
// of twice the time step (the steps the tilts start join it), cut to the eight
// sub-steps of 1/60 s that the physics world runs at most.
double controlPeriod(double timeStep);

class LevelPilot {
public:
    LevelPilot(const BoardLayout& layout, const LevelGoals& goals, Point2 ballStart);
    // The fields refer to the pilot's grid, so the pilot stays where it is made.
    LevelPilot(const LevelPilot&) = delete;
    LevelPilot& operator=(const LevelPilot&) = delete;

    // The tilt wanted now, for the ball as seen on the board, the ids of the artefacts
    // still there and the control period in seconds of physics time. A ball that does
    // not rest on the board (dropping in after a fall) is waited for on a level board.
    Tilt wantedTilt(const BallOnBoard& ball, const std::vector<int>& remaining, double period);

    const std::vector<int>& round() const { return round_; }
    // The artefact being steered to, or -1 for the exit.
    int target(const std::vector<int>& remaining) const;

private:
    const NavigationField& fieldFor(int target);

    NavigationGrid grid_;
    LevelGoals goals_;
    std::vector<int> round_;
    std::map<int, std::unique_ptr<NavigationField>> fields_;
};
