/*
 * Waits for a level to load, plans a route from its map and goals, then steers frame by frame
 * until the game leaves the Playing state or the time is up. The plan is made once, from the
 * artefacts at the start, while the ball, the tilt and the remaining artefacts are read from the
 * game's globals again each frame. The outcome and the session's counts end up in the report.
 */
#include "tests/player/LevelRun.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "game/Globals.h"
#include "platform/physics_sdk/NxActor.h"
#include "tests/player/steering/LevelPilot.h"

namespace {

// Real seconds the game may take to load a level.
constexpr double kLoadSeconds = 60;
// Timing ticks to wait after a load before steering: the first tick still measures
// the time the load took, so the second gives the first true frame time.
constexpr int kTicksToSettle = 2;
constexpr double kTiltStepPerSecond = 81.52;

// The board lies in the x-z plane, so the height, point[1], is dropped.
Point2 onBoard(const KFbxVector4& point) {
    return {point[0], point[2]};
}

LevelGoals goalsOfTheLevel() {
    LevelGoals goals;
    // The fourth component of an artefact's vector holds its id. remainingArtefacts() reads the
    // same one, so the pilot can match what is left with its plan.
    for (const KFbxVector4& artefact : theLevel.artefacts)
        goals.artefacts.push_back({static_cast<int>(artefact[3]), onBoard(artefact)});
    goals.gate = gateFootprint(onBoard(theLevel.endPoint), theLevel.levelName);
    goals.exit = exitFootprint(onBoard(theLevel.endPoint));
    return goals;
}

std::vector<int> remainingArtefacts() {
    std::vector<int> ids;
    for (const KFbxVector4& artefact : theLevel.artefacts)
        ids.push_back(static_cast<int>(artefact[3]));
    return ids;
}

Tilt currentTilt() {
    return {theLevel.tiltX, theLevel.tiltZ};
}

std::string clockText() {
    char text[32];
    std::snprintf(text, sizeof(text), "%d:%02d:%02d", clockHours, clockMinutes, clockSeconds);
    return text;
}

// Steers for one frame: the wanted tilt is set from the ball's state as the frame
// begins, and each motion moves the board's tilt one step nearer to it.
class FrameSteering {
public:
    explicit FrameSteering(LevelPilot& pilot) : pilot_(pilot) {}

    GameSession::Steering forThisFrame() {
        // Without a ball in the scene the frame keeps this default instead of the last frame's
        // tilt.
        wanted_ = {};
        if (NxActor* ball = theLevel.findActor("Sphere")) {
            const BallOnBoard seen =
                ballOnBoard(ball->getGlobalPosition(), ball->getLinearVelocity(), currentTilt());
            wanted_ =
                pilot_.wantedTilt(seen, remainingArtefacts(), controlPeriod(theLevel.timeStep));
        }
        // The returned function holds this object's address, so it may only be used while this
        // object lives.
        return [this] { return nextMotion(); };
    }

private:
    std::optional<PointerPosition> nextMotion() const {
        // The tilt is read again for each motion because the motion before it has changed it. The
        // step grows with the frame time: 0.01 seconds gives 0.8152.
        const TiltSteps steps =
            stepsTowards(currentTilt(), wanted_, frameTime * kTiltStepPerSecond);
        return pointerFor(steps, camera.angleY, centreX(), centreY());
    }

    LevelPilot& pilot_;
    Tilt wanted_;
};

}  // namespace

LevelReport playLevel(GameSession& session, double wallSeconds) {
    LevelReport report;
    report.level = currentLevel;
    if (!session.waitUntil([] { return gameState == Playing && !levelLoadPending; },
                           kLoadSeconds)) {
        report.failure = "the level did not load";
        return report;
    }
    const auto start = std::chrono::steady_clock::now();
    // Frames spent loading are left out of the report, but those spent settling below are
    // included.
    session.resetCounts();
    report.artefacts = theLevel.artefactCount;
    const std::string mapInfo = "./models/" + theLevel.levelName + "/map.info";
    // Must follow the load, since the goals are copied from the level as it now stands. The
    // steering keeps a reference to the pilot, so the pilot is declared first.
    LevelPilot pilot(readBoardLayout(mapInfo), goalsOfTheLevel(), {0, 0});
    FrameSteering steering(pilot);
    session.waitForTicks(kTicksToSettle);

    const auto deadline = start + std::chrono::duration<double>(wallSeconds);
    while (gameState == Playing) {
        if (std::chrono::steady_clock::now() > deadline) {
            report.failure = "time ran out";
            break;
        }
        session.frame(steering.forThisFrame());
    }
    // A time-out has already given its reason; otherwise the loop ended because the state changed.
    if (report.failure.empty() && gameState != LevelComplete)
        report.failure = gameState == GameOver ? "game over" : "the game left the level";

    // After a time-out the state is still Playing, so won is true exactly when failure is empty.
    report.won = gameState == LevelComplete;
    report.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    report.gameClock = clockText();
    report.livesLost = livesLost;
    report.pickups = session.pickups();
    report.frames = session.frames();
    report.motions = session.motions();
    report.frameTime = frameTime;
    return report;
}
