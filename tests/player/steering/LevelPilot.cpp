/*
 * Plans the round once at construction, then on each call picks the current target, follows that
 * target's navigation field from the ball and hands the path to the steering. Fields are built on
 * first use and kept, so later calls for the same target only trace a path.
 */
#include "tests/player/steering/LevelPilot.h"

#include <algorithm>

namespace {

constexpr double kCellSize = 0.1;
constexpr int kExit = -1;
constexpr double kLongestStep = 8.0 / 60.0;

}  // namespace

double controlPeriod(double timeStep) {
    return std::min(2 * timeStep, kLongestStep);
}

// The round is planned on grid_, so grid_ has to be declared before round_: members are
// initialised in declaration order.
LevelPilot::LevelPilot(const BoardLayout& layout, const LevelGoals& goals, Point2 ballStart)
    : grid_(layout, kCellSize),
      goals_(goals),
      round_(planCollectionRound(grid_, ballStart, goals)) {}

int LevelPilot::target(const std::vector<int>& remaining) const {
    for (int id : round_) {
        if (std::find(remaining.begin(), remaining.end(), id) != remaining.end())
            return id;
    }
    // An artefact the round does not know (none should be) is still collected first.
    return remaining.empty() ? kExit : remaining.front();
}

const NavigationField& LevelPilot::fieldFor(int target) {
    // The first request for a target inserts a null pointer here, which is the sign that its field
    // is still to be built.
    auto& field = fields_[target];
    if (!field) {
        if (target == kExit) {
            field = std::make_unique<NavigationField>(grid_, goals_.exit, Footprints{});
        } else {
            const auto spot =
                std::find_if(goals_.artefacts.begin(), goals_.artefacts.end(),
                             [target](const ArtefactSpot& a) { return a.id == target; });
            field = std::make_unique<NavigationField>(grid_, artefactFootprint(spot->at),
                                                      Footprints{goals_.gate, goals_.exit});
        }
    }
    return *field;
}

Tilt LevelPilot::wantedTilt(const BallOnBoard& ball, const std::vector<int>& remaining,
                            double period) {
    if (!restsOnBoard(ball))
        return {};
    // Without a way to the target the path is empty, and steerAlong then holds the ball still.
    const Path path = fieldFor(target(remaining)).pathFrom(ball.state.position);
    return steerAlong(ball.state, path, period);
}
