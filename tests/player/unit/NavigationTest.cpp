// Planning on the game's two levels: every way keeps the ball's centre well inside the
// board and clear of walls and pillars; the closed gate blocks the way through it;
// the round takes every artefact once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>

#include "tests/player/steering/CollectionRound.h"
#include "tests/player/unit/LevelFiles.h"

namespace {

constexpr double kCellSize = 0.1;
// Checked with the layout itself, a little inside the planner's own margins.
constexpr double kEdgeRoom = 0.25;
constexpr double kWallRoom = kBallRadius + 0.05;

bool onBoard(const BoardLayout& layout, Point2 p) {
    return std::any_of(layout.floors.begin(), layout.floors.end(),
                       [p](const Rect& floor) { return floor.contains(p); });
}

// The ball's centre at p has kEdgeRoom of board on all four sides and kWallRoom to
// every wall and pillar.
bool safeOn(const BoardLayout& layout, Point2 p) {
    for (const Point2 side : {Point2{kEdgeRoom, 0}, Point2{-kEdgeRoom, 0}, Point2{0, kEdgeRoom},
                              Point2{0, -kEdgeRoom}}) {
        if (!onBoard(layout, p + side))
            return false;
    }
    return std::all_of(layout.walls.begin(), layout.walls.end(),
                       [p](const Footprint& wall) { return wall.distanceTo(p) >= kWallRoom; });
}

class LevelPlanning : public ::testing::TestWithParam<const char*> {
protected:
    LevelPlanning()
        : layout(readBoardLayout(mapInfoOf(GetParam()))),
          goals(goalsOf(GetParam())),
          grid(layout, kCellSize) {}

    // Checks a way from the start plate's centre; the last point is the goal's
    // centre, which the ball is meant to run into.
    void expectSafeWay(const NavigationField& field, const Footprint& goal) {
        const Path path = field.pathFrom({0, 0});
        ASSERT_GE(path.size(), 3u);
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            EXPECT_TRUE(safeOn(layout, path[i].at)) << path[i].at.x << ", " << path[i].at.z;
            EXPECT_LE(distance(path[i - 1].at, path[i].at), kCellSize * 1.5);
        }
        EXPECT_LE(goal.distanceTo(path[path.size() - 2].at), kBallRadius + 0.1);
        EXPECT_DOUBLE_EQ(path.back().at.x, goal.centre.x);
        EXPECT_DOUBLE_EQ(path.back().at.z, goal.centre.z);
    }

    BoardLayout layout;
    LevelGoals goals;
    NavigationGrid grid;
};

TEST_P(LevelPlanning, EveryWayFromTheStartKeepsTheBallSafelyOnTheBoard) {
    ASSERT_FALSE(goals.artefacts.empty());
    for (const ArtefactSpot& artefact : goals.artefacts) {
        SCOPED_TRACE("artefact " + std::to_string(artefact.id));
        const Footprint goal = artefactFootprint(artefact.at);
        expectSafeWay(NavigationField(grid, goal, {goals.gate, goals.exit}), goal);
    }
    SCOPED_TRACE("exit");
    expectSafeWay(NavigationField(grid, goals.exit, {}), goals.exit);
}

TEST_P(LevelPlanning, TheRoundTakesEveryArtefactOnce) {
    std::vector<int> round = planCollectionRound(grid, {0, 0}, goals);
    std::sort(round.begin(), round.end());
    std::vector<int> ids;
    for (const ArtefactSpot& artefact : goals.artefacts)
        ids.push_back(artefact.id);
    EXPECT_EQ(round, ids);
}

TEST_P(LevelPlanning, ABallOffTheSafeCellsFindsItsWayBackButNotFromFarOff) {
    const NavigationField field(grid, goals.exit, {});
    // A corner of the start plate (the first floor), where the board ends on two sides.
    const Rect& plate = layout.floors.front();
    const Point2 nearEdge{plate.centre.x - plate.halfX + 0.05, plate.centre.z + plate.halfZ - 0.05};
    ASSERT_FALSE(safeOn(layout, nearEdge));
    const Path back = field.pathFrom(nearEdge);
    ASSERT_GE(back.size(), 2u);
    EXPECT_TRUE(safeOn(layout, back[1].at));
    EXPECT_TRUE(field.pathFrom({40, 40}).empty());
    EXPECT_EQ(field.costFrom({40, 40}), std::numeric_limits<double>::infinity());
}

INSTANTIATE_TEST_SUITE_P(GameLevels, LevelPlanning, ::testing::Values("level1", "level2"));

// In level 2 the mill stands across its plate: while it stands, the way from one side
// of the plate to the other goes all the way round by the start plate.
TEST(GatePlanning, TheClosedGateBlocksTheWayAcrossTheMillPlate) {
    const BoardLayout layout = readBoardLayout(mapInfoOf("level2"));
    const LevelGoals goals = goalsOf("level2");
    const NavigationGrid grid(layout, kCellSize);
    const Point2 eastOfTheMill{2.6, -7.1};
    const Footprint westOfTheMill = Footprint::box({-2.6, -7.1}, 0.1, 0.1);

    const NavigationField open(grid, westOfTheMill, {});
    const NavigationField closed(grid, westOfTheMill, {goals.gate, goals.exit});
    EXPECT_LT(open.costFrom(eastOfTheMill), 10.0);
    EXPECT_GT(closed.costFrom(eastOfTheMill), 30.0);
    const Path round = closed.pathFrom(eastOfTheMill);
    EXPECT_TRUE(std::any_of(round.begin(), round.end(), [](const PathPoint& point) {
        return std::fabs(point.at.x) < 1 && std::fabs(point.at.z) < 1;
    })) << "the way round does not cross the start plate";
}

TEST(BoardLayoutReading, ValuesAreCutToFiveCharactersAsTheGameReadsThem) {
    const std::string file = ::testing::TempDir() + "/player_layout.info";
    std::ofstream(file) << "[Boeden]\nAnzahl=2.9\n"
                           "[Boden1]\nsizeX=12.345\nsizeZ=1\nposX=-1.256\nposZ=0\n"
                           "[Mauern]\nAnzahl=0\n[Cylinder]\nAnzahl=1\n"
                           "[Cylinder1]\nradius=0.4\nposX=3\nposZ=4\n";
    const BoardLayout layout = readBoardLayout(file);
    std::remove(file.c_str());
    ASSERT_EQ(layout.floors.size(), 2u);  // the missing second floor reads as all zero
    EXPECT_DOUBLE_EQ(layout.floors[0].halfX, 12.34);
    EXPECT_DOUBLE_EQ(layout.floors[0].centre.x, -1.25);
    EXPECT_DOUBLE_EQ(layout.floors[1].halfX, 0.0);
    ASSERT_EQ(layout.walls.size(), 1u);
    EXPECT_EQ(layout.walls[0].shape, Footprint::Shape::Disc);
    EXPECT_DOUBLE_EQ(layout.walls[0].radius, 0.4);
}

}  // namespace
