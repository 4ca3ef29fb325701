// The two levels as the game reads them: every value within the game's five characters,
// a flat board with its first floor at the origin, walls, pillars and triggers that hold
// the ball at full tilt, a drawn board inside the floors, the camera and light inside
// the room with the whole board in view, and every artefact and then the exit within
// the ball's reach. Level 2 is the harder one.
#include <GL/glew.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <queue>
#include <string>
#include <vector>

#include "DataSupport.h"
#include "engine/FbxImport.h"
#include "tools/datagen/LevelLayout.h"

namespace {

constexpr double kBallRadius = 0.23;
constexpr double kFloorTop = 1.5;     // physical floor top; the ball rests 0.23 above
constexpr double kMaxTilt = 10.0;     // degrees about each axis
constexpr double kClearance = 0.05;   // spare room the ball is given past obstacles
constexpr double kTriggerHalf = 1.0;  // artefact, gate and exit boxes: 1 x 5 x 1
constexpr double kTriggerHalfHeight = 5.0;
constexpr double kLevel2GateRadius = 1.8;

std::string mapInfo(int level) {
    return runPath("models/level" + std::to_string(level) + "/map.info");
}

LevelLayout layoutOf(int level) {
    return readLevelLayout(mapInfo(level));
}

struct Rect {
    double x0, z0, x1, z1;
    bool contains(double x, double z, double inset = 0) const {
        return x >= x0 + inset && x <= x1 - inset && z >= z0 + inset && z <= z1 - inset;
    }
};

Rect footprint(const LayoutBox& b) {
    return {b.centre.x - b.half.x, b.centre.z - b.half.z, b.centre.x + b.half.x,
            b.centre.z + b.half.z};
}

bool onFloors(const LevelLayout& l, double x, double z, double inset = 0) {
    for (const LayoutBox& f : l.floors) {
        if (footprint(f).contains(x, z, inset))
            return true;
    }
    return false;
}

// Whether the floors carry the ball's whole width around a point: the point and eight
// points around it at the ball's radius all lie on some floor (seams included).
bool carriesBall(const LevelLayout& l, double x, double z) {
    if (!onFloors(l, x, z))
        return false;
    for (int i = 0; i < 8; ++i) {
        const double angle = i * kPi / 4;
        if (!onFloors(l, x + kBallRadius * std::cos(angle), z + kBallRadius * std::sin(angle)))
            return false;
    }
    return true;
}

// The tilt rotation of the board: about X by a, then the result about Z by b, as
// column vectors: R = Rx(a) Rz(b).
Vec3 tilt(Vec3 p, double aDeg, double bDeg) {
    const double a = aDeg * kPi / 180, b = bDeg * kPi / 180;
    const double x = std::cos(b) * p.x - std::sin(b) * p.y;
    const double y = std::sin(b) * p.x + std::cos(b) * p.y;
    return {x, std::cos(a) * y - std::sin(a) * p.z, std::sin(a) * y + std::cos(a) * p.z};
}

// Heights of the ball's centre over a board point for every extreme tilt.
std::array<double, 2> ballHeightRange(double x, double z) {
    double low = 1e9, high = -1e9;
    for (double a : {-kMaxTilt, 0.0, kMaxTilt}) {
        for (double b : {-kMaxTilt, 0.0, kMaxTilt}) {
            const double y = tilt({x, kFloorTop + kBallRadius, z}, a, b).y;
            low = std::min(low, y), high = std::max(high, y);
        }
    }
    return {low, high};
}

// A static shape holds the ball at full tilt when it reaches from below the floor under
// the ball to above the ball, wherever along the shape the ball touches it.
void expectHoldsTheBall(const Rect& r, double bottom, double top, const std::string& what) {
    for (double x : {r.x0, r.x1}) {
        for (double z : {r.z0, r.z1}) {
            const auto range = ballHeightRange(x, z);
            EXPECT_LT(bottom, range[0] - kBallRadius) << what;
            EXPECT_GT(top, range[1] + kBallRadius) << what;
        }
    }
}

Model loadQuietly(const std::string& path) {
    testing::internal::CaptureStdout();
    Model model = loadFbx(path);
    testing::internal::GetCapturedStdout();
    return model;
}

// Where the ball's centre can roll without hanging over an edge: over the floors and
// clear of walls, pillars and the gate (while it stands), on a grid of 5 cm. Artefacts go when
// touched, so they block nothing.
class Reach {
  public:
    Reach(const LevelLayout& l, bool gateStands, bool gateIsBox) {
        for (int iz = 0; iz < kCells; ++iz) {
            for (int ix = 0; ix < kCells; ++ix) {
                const double x = coord(ix), z = coord(iz);
                free_[index(ix, iz)] =
                    carriesBall(l, x, z) && clear(l, x, z, gateStands, gateIsBox);
            }
        }
        flood(cell(0.0), cell(0.0));
    }
    bool startsFree() const { return free_[index(cell(0.0), cell(0.0))]; }
    // Whether the ball reaches a point within the box of half side `half` at (x, z).
    bool touchesBox(double x, double z, double half) const {
        const double reach = half + kBallRadius + kClearance;
        for (int iz = cell(z - reach); iz <= cell(z + reach); ++iz) {
            for (int ix = cell(x - reach); ix <= cell(x + reach); ++ix) {
                if (reached_[index(ix, iz)] && std::fabs(coord(ix) - x) <= reach &&
                    std::fabs(coord(iz) - z) <= reach)
                    return true;
            }
        }
        return false;
    }

  private:
    static constexpr double kStep = 0.05, kSpan = 12.0;
    static constexpr int kCells = static_cast<int>(2 * kSpan / kStep) + 1;
    static double coord(int i) { return -kSpan + i * kStep; }
    static int cell(double v) {
        return std::clamp(static_cast<int>(std::lround((v + kSpan) / kStep)), 0, kCells - 1);
    }
    static std::size_t index(int ix, int iz) { return static_cast<std::size_t>(iz) * kCells + ix; }

    static bool clear(const LevelLayout& l, double x, double z, bool gateStands, bool gateIsBox) {
        const double keep = kBallRadius + kClearance;
        for (const LayoutBox& w : l.walls) {
            const Rect r = footprint(w);
            if (Rect{r.x0 - keep, r.z0 - keep, r.x1 + keep, r.z1 + keep}.contains(x, z))
                return false;
        }
        for (const LayoutCylinder& c : l.cylinders) {
            if (std::hypot(x - c.centre.x, z - c.centre.z) < c.radius + keep)
                return false;
        }
        if (gateStands) {
            const Vec3 e = l.endPoint;
            if (gateIsBox && std::fabs(x - e.x) < kTriggerHalf + keep &&
                std::fabs(z - e.z) < kTriggerHalf + keep)
                return false;
            if (!gateIsBox && std::hypot(x - e.x, z - e.z) < kLevel2GateRadius + keep)
                return false;
        }
        return true;
    }

    void flood(int startX, int startZ) {
        std::queue<std::pair<int, int>> open;
        if (free_[index(startX, startZ)])
            open.push({startX, startZ});
        while (!open.empty()) {
            const auto [ix, iz] = open.front();
            open.pop();
            if (ix < 0 || iz < 0 || ix >= kCells || iz >= kCells)
                continue;
            const std::size_t i = index(ix, iz);
            if (!free_[i] || reached_[i])
                continue;
            reached_[i] = true;
            open.push({ix + 1, iz}), open.push({ix - 1, iz});
            open.push({ix, iz + 1}), open.push({ix, iz - 1});
        }
    }

    std::vector<bool> free_ = std::vector<bool>(static_cast<std::size_t>(kCells) * kCells);
    std::vector<bool> reached_ = std::vector<bool>(static_cast<std::size_t>(kCells) * kCells);
};

// Normalised device coordinates of a world point under gluPerspective and gluLookAt.
class View {
  public:
    View(double fovy, double aspect, Vec3 eye, Vec3 centre) {
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        gluPerspective(fovy, aspect, 1.0, 1000.0);
        gluLookAt(eye.x, eye.y, eye.z, centre.x, centre.y, centre.z, 0, 1, 0);
        glGetDoublev(GL_MODELVIEW_MATRIX, m_.data());
        glPopMatrix();
    }
    bool sees(Vec3 p) const {
        const double x = m_[0] * p.x + m_[4] * p.y + m_[8] * p.z + m_[12];
        const double y = m_[1] * p.x + m_[5] * p.y + m_[9] * p.z + m_[13];
        const double w = m_[3] * p.x + m_[7] * p.y + m_[11] * p.z + m_[15];
        return w > 0 && std::fabs(x / w) <= 1.0 && std::fabs(y / w) <= 1.0;
    }

  private:
    std::array<double, 16> m_{};
};

const Vec3 kCameraEye{0, 15, 10}, kCameraCentre{0, -10, 0}, kLight{-10, 24, 10};

class LevelDesign : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(LevelDesign, EveryValueFitsInFiveCharactersAndReadsBackWhole) {
    std::ifstream file(mapInfo(GetParam()));
    std::string line, section;
    int values = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            section = line;
            continue;
        }
        if (section == "[Texturierung]")
            continue;
        const std::string value = line.substr(line.find('=') + 1);
        SCOPED_TRACE(section + " " + line);
        EXPECT_LE(value.size(), 5u);
        char* end = nullptr;
        std::strtod(value.c_str(), &end);
        EXPECT_EQ(*end, '\0') << "not a plain number";
        ++values;
    }
    EXPECT_GT(values, 50);
}

TEST_P(LevelDesign, TheBoardIsFlatWithItsFirstFloorAtTheOriginAndNoOverlaps) {
    const LevelLayout l = layoutOf(GetParam());
    ASSERT_FALSE(l.floors.empty());
    EXPECT_EQ(l.floors[0].centre.x, 0);
    EXPECT_EQ(l.floors[0].centre.y, 0);
    EXPECT_EQ(l.floors[0].centre.z, 0);
    for (std::size_t i = 0; i < l.floors.size(); ++i) {
        const LayoutBox& f = l.floors[i];
        EXPECT_GT(f.half.x, 0);
        EXPECT_GT(f.half.z, 0);
        EXPECT_DOUBLE_EQ(f.centre.y + f.half.y, kFloorTop) << "floor " << i + 1;
        for (std::size_t j = i + 1; j < l.floors.size(); ++j) {
            const Rect a = footprint(f), b = footprint(l.floors[j]);
            const bool overlap = a.x0 < b.x1 - 1e-9 && b.x0 < a.x1 - 1e-9 && a.z0 < b.z1 - 1e-9 &&
                                 b.z0 < a.z1 - 1e-9;
            EXPECT_FALSE(overlap) << "floors " << i + 1 << " and " << j + 1 << " would flicker";
        }
    }
    EXPECT_TRUE(onFloors(l, 0, 0, 0.5)) << "the ball drops onto the first floor";
}

TEST_P(LevelDesign, WallsPillarsAndTriggersHoldTheBallAtFullTilt) {
    const LevelLayout l = layoutOf(GetParam());
    for (const LayoutBox& w : l.walls) {
        EXPECT_GT(w.half.x * w.half.z, 0);
        expectHoldsTheBall(footprint(w), w.centre.y - w.half.y, w.centre.y + w.half.y, "wall");
    }
    for (const LayoutCylinder& c : l.cylinders) {
        const double reach = c.height / 2 + c.radius;
        expectHoldsTheBall({c.centre.x - c.radius, c.centre.z - c.radius, c.centre.x + c.radius,
                            c.centre.z + c.radius},
                           c.centre.y - reach, c.centre.y + reach, "cylinder");
    }
    std::vector<Vec3> triggers = l.artefacts;
    triggers.push_back(l.endPoint);
    for (const Vec3& t : triggers) {
        EXPECT_TRUE(onFloors(l, t.x, t.z)) << t.x << ", " << t.z;
        expectHoldsTheBall(
            {t.x - kTriggerHalf, t.z - kTriggerHalf, t.x + kTriggerHalf, t.z + kTriggerHalf},
            t.y - kTriggerHalfHeight, t.y + kTriggerHalfHeight, "trigger");
    }
}

TEST_P(LevelDesign, TheDrawnBoardLiesOnTheFloorsWithItsSurfaceWhereTheBallIsDrawn) {
    const LevelLayout l = layoutOf(GetParam());
    const Model board =
        loadQuietly(runPath("models/level" + std::to_string(GetParam()) + "/map.fbx"));
    ASSERT_GE(board.groupCount, 3);
    // Points spread over every triangle, not only its corners: a corner may lie on a
    // neighbouring floor while the triangle's middle hangs over a gap.
    for (int g = 0; g < board.groupCount; ++g) {
        const auto& p = board.positions[g];
        for (int t = 0; t < board.vertexCounts[g]; t += 3) {
            for (int i = 0; i <= 4; ++i) {
                for (int j = 0; i + j <= 4; ++j) {
                    auto at = [&](int axis) {
                        const double a = p[3 * t + axis], b = p[3 * t + 3 + axis],
                                     c = p[3 * t + 6 + axis];
                        return a + (b - a) * i / 4.0 + (c - a) * j / 4.0;
                    };
                    EXPECT_TRUE(onFloors(l, at(0), at(2), -1e-4))
                        << "group " << g + 1 << " at " << at(0) << ", " << at(2);
                }
            }
        }
    }
    // The floor tops are drawn 1.5 below the physical tops, as the ball is.
    for (int k = 0; k < board.vertexCounts[0]; ++k) {
        EXPECT_NEAR(board.positions[0][3 * k + 1], kFloorTop - 1.5, 1e-5);
    }
}

TEST_P(LevelDesign, CameraAndLightAreInsideTheRoomAndTheWholeBoardIsInView) {
    const int level = GetParam();
    const LevelLayout l = layoutOf(level);
    for (const Vec3& p : {kCameraEye, kLight}) {
        EXPECT_LT(std::fabs(p.x), l.room.x);
        EXPECT_LT(std::fabs(p.y), l.room.y);
        EXPECT_LT(std::fabs(p.z), l.room.z);
    }
    EXPECT_LT(-l.room.y, -8.0) << "the fall plate lies inside the room";
    const View camera(90, 1280.0 / 800.0, kCameraEye, kCameraCentre);
    const View light(90, 1.0, kLight, kCameraCentre);
    const Model board = loadQuietly(runPath("models/level" + std::to_string(level) + "/map.fbx"));
    for (double a : {-kMaxTilt, 0.0, kMaxTilt}) {
        for (double b : {-kMaxTilt, 0.0, kMaxTilt}) {
            for (int g = 0; g < board.groupCount; ++g) {
                const auto& p = board.positions[g];
                for (int k = 0; k < board.vertexCounts[g]; ++k) {
                    const Vec3 v = tilt({p[3 * k], p[3 * k + 1], p[3 * k + 2]}, a, b);
                    EXPECT_TRUE(camera.sees(v)) << v.x << ", " << v.y << ", " << v.z;
                    EXPECT_TRUE(light.sees(v)) << "shadow map misses " << v.x << ", " << v.z;
                }
            }
        }
    }
}

TEST_P(LevelDesign, EveryArtefactAndThenTheExitAreWithinTheBallsReach) {
    const int level = GetParam();
    const LevelLayout l = layoutOf(level);
    const bool gateIsBox = level == 1;  // the level named "level1" gets a box gate
    const Reach whileGateStands(l, true, gateIsBox);
    ASSERT_TRUE(whileGateStands.startsFree());
    for (std::size_t i = 0; i < l.artefacts.size(); ++i) {
        EXPECT_TRUE(whileGateStands.touchesBox(l.artefacts[i].x, l.artefacts[i].z, kTriggerHalf))
            << "artefact " << i + 1;
    }
    EXPECT_FALSE(whileGateStands.touchesBox(l.endPoint.x, l.endPoint.z, kTriggerHalf * 0.5))
        << "the gate keeps the ball from the exit";
    const Reach afterGate(l, false, gateIsBox);
    EXPECT_TRUE(afterGate.touchesBox(l.endPoint.x, l.endPoint.z, kTriggerHalf));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelDesign, testing::Values(1, 2));

TEST(LevelDesignCompared, TheSecondLevelIsHarder) {
    const LevelLayout first = layoutOf(1), second = layoutOf(2);
    EXPECT_GT(second.artefacts.size(), first.artefacts.size());
    EXPECT_GT(second.cylinders.size(), first.cylinders.size());
    auto narrowest = [](const LevelLayout& l) {
        double width = 1e9;
        for (const LayoutBox& f : l.floors)
            width = std::min({width, 2 * f.half.x, 2 * f.half.z});
        return width;
    };
    EXPECT_LT(narrowest(second), narrowest(first));
    EXPECT_GT(narrowest(second), 2 * kBallRadius + 0.8) << "still passable with care";
}
