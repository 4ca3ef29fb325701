// The pilot plays the game's levels on the real physics world and the level's own
// rules, without a window: each frame as the game runs it (the pointer's tilts, the
// level's rules, the falls and the exit, then the frame's physics step), at the frame
// times of fast and slow machines. The game's start-up and drawing are left out; the
// player's run of the real game covers them.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "level/Level.h"
#include "physics/ActorRecord.h"
#include "physics/PhysicsWorld.h"
#include "platform/physics_sdk/NxPhysics.h"
#include "tests/player/steering/LevelPilot.h"
#include "tests/player/steering/PointerSteering.h"
#include "tests/player/unit/LevelFiles.h"

namespace {

constexpr double kTiltStepPerSecond = 81.52;
constexpr int kTiltsPerFrame = 2;
constexpr double kPhysicsSecondsAllowed = 600;

// The level's actors as the level load makes them, without its models.
void loadActors(Level& level, const std::string& name, int number) {
    level.removeAllActors();
    level.levelName = name;
    level.levelNo = number;
    level.tiltX = level.tiltZ = 0;
    const std::string map = mapInfoOf(name);
    level.readFloors(map.c_str());
    const float ballStart[3] = {0, 10, 0};
    level.createSphere(ballStart, 2.3f, nullptr, "Sphere");
    level.readLevelInfo(map);
    int id = 0;
    for (KFbxVector4& artefact : level.artefacts) {
        artefact[3] = id;
        const float at[3] = {static_cast<float>(artefact[0]), static_cast<float>(artefact[1]),
                             static_cast<float>(artefact[2])};
        level.createNotifyBox(at, 1, 5, 1, 0, "Artefakt" + std::to_string(id++), 2);
    }
    const float end[3] = {static_cast<float>(level.endPoint[0]),
                          static_cast<float>(level.endPoint[1]),
                          static_cast<float>(level.endPoint[2])};
    if (name == "level1")
        level.createNotifyBox(end, 1, 5, 1, 0, "Blocker", 2);
    else
        level.createCapsule(end, 1.8, 5.0, 0, "Blocker", 2);
    level.createNotifyBox(end, 1, 5, 1, 0, "Ausgang", 2);
}

std::vector<int> remainingIds(const Level& level) {
    std::vector<int> ids;
    for (const KFbxVector4& artefact : level.artefacts)
        ids.push_back(static_cast<int>(artefact[3]));
    return ids;
}

Tilt tiltOf(const Level& level) {
    return {level.tiltX, level.tiltZ};
}

struct Outcome {
    bool won = false;
    int livesLost = 0;
    int pickups = 0;
    double physicsSeconds = 0;
};

struct LevelRun {
    const char* level;
    int number;
    int framesPerSecond;
};

class HeadlessPlay : public ::testing::TestWithParam<LevelRun> {
protected:
    void SetUp() override { registerContactReport(); }

    Outcome play() {
        const LevelRun run = GetParam();
        const std::string name = run.level;
        const double frameTime = 1.0 / run.framesPerSecond;
        std::ostringstream actorLog;  // the actors' console lines are not wanted here
        std::streambuf* console = std::cout.rdbuf(actorLog.rdbuf());
        loadActors(level, name, run.number);
        std::cout.rdbuf(console);
        level.setTimeStep(frameTime);

        LevelGoals goals = goalsOf(name);
        LevelPilot pilot(readBoardLayout(mapInfoOf(name)), goals, {0, 0});
        const double step = frameTime * kTiltStepPerSecond;
        Outcome outcome;
        while (outcome.physicsSeconds < kPhysicsSecondsAllowed) {
            NxActor* ball = level.findActor("Sphere");
            const BallOnBoard seen =
                ballOnBoard(ball->getGlobalPosition(), ball->getLinearVelocity(), tiltOf(level));
            const Tilt wanted =
                pilot.wantedTilt(seen, remainingIds(level), controlPeriod(frameTime));
            for (int tilt = 0; tilt < kTiltsPerFrame; ++tilt) {
                const TiltSteps steps = stepsTowards(tiltOf(level), wanted, step);
                if (steps.x == 0 && steps.z == 0)
                    break;
                level.tiltBoard(steps.x * step, steps.z * step);
            }
            console = std::cout.rdbuf(actorLog.rdbuf());
            const bool collected = level.update();
            const bool fell = level.hasFallen();
            if (fell && outcome.livesLost < 2)
                level.resetSphere();
            std::cout.rdbuf(console);
            outcome.pickups += collected;
            if (fell && ++outcome.livesLost == 3)
                return outcome;
            if (level.reachedExit()) {
                outcome.won = true;
                return outcome;
            }
            physicsScene->simulate(static_cast<float>(2 * frameTime));
            physicsScene->fetchResults(NX_RIGID_BODY_FINISHED, true);
            outcome.physicsSeconds += controlPeriod(frameTime);
        }
        return outcome;
    }

    Level level;
};

TEST_P(HeadlessPlay, ThePilotCollectsEveryArtefactAndReachesTheExit) {
    const int artefacts = static_cast<int>(goalsOf(GetParam().level).artefacts.size());
    const Outcome outcome = play();
    EXPECT_TRUE(outcome.won) << "after " << outcome.physicsSeconds << " s of physics";
    EXPECT_LT(outcome.livesLost, 3);
    EXPECT_EQ(outcome.pickups, artefacts);
    RecordProperty("lives_lost", outcome.livesLost);
    RecordProperty("physics_seconds", static_cast<int>(outcome.physicsSeconds));
}

// 60, 20 and 8 frames a second: a fast machine, a loaded one, and a slow one whose
// tilt steps are 10 tilt units each.
INSTANTIATE_TEST_SUITE_P(Levels, HeadlessPlay,
                         ::testing::Values(LevelRun{"level1", 1, 60}, LevelRun{"level1", 1, 20},
                                           LevelRun{"level1", 1, 8}, LevelRun{"level2", 2, 60},
                                           LevelRun{"level2", 2, 20}, LevelRun{"level2", 2, 8}),
                         [](const ::testing::TestParamInfo<LevelRun>& info) {
                             return std::string(info.param.level) + "_at_" +
                                    std::to_string(info.param.framesPerSecond) + "_fps";
                         });

}  // namespace
