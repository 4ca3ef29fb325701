// Where the level draws each thing, read from the real drawing. Every model's display
// list is a probe: a pass-through mark naming the model, the points of its local origin
// and unit axes, and two triangles of opposite winding. GL feedback then reports, model
// by model, the matrix it was drawn with (origin and axes), the colour the bound program
// gives it, and whether face culling was on (one triangle comes through, or two).
// The board is tilted and moved, the ball turned, so a wrong order, sign or offset moves
// a point.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "GlFrames.h"
#include "SceneActors.h"
#include "TempFiles.h"
#include "physics/TiltRotation.h"

namespace {

using Mat4 = std::array<double, 16>;  // column-major, as GL keeps it
using Vec3 = std::array<double, 3>;

Mat4 identity() {
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 m{};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            for (int k = 0; k < 4; ++k)
                m[4 * column + row] += a[4 * k + row] * b[4 * column + k];
        }
    }
    return m;
}

Mat4 translate(double x, double y, double z) {
    Mat4 m = identity();
    m[12] = x, m[13] = y, m[14] = z;
    return m;
}

Mat4 scale(double s) {
    Mat4 m = identity();
    m[0] = m[5] = m[10] = s;
    return m;
}

// A turn by `degrees` about the x (0), y (1) or z (2) axis.
Mat4 rotate(double degrees, int axis) {
    const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;
    Mat4 m = identity();
    m[4 * a + a] = c, m[4 * a + b] = s;
    m[4 * b + a] = -s, m[4 * b + b] = c;
    return m;
}

Mat4 poseOf(NxActor* actor) {
    const NxMat34 pose = actor->getGlobalPose();
    Mat4 m = identity();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            m[4 * column + row] = pose.M(row, column);
    }
    m[12] = pose.t.x, m[13] = pose.t.y, m[14] = pose.t.z;
    return m;
}

enum Probe { Board = 1, Gate, Exit, PropA, PropB, Artefact, Ball, Room };
const char* const probeNames[] = {"",      "board",    "gate", "exit", "propA",
                                  "propB", "artefact", "ball", "room"};

// What the feedback showed of one model's drawing.
struct Drawn {
    int probe = 0;
    std::vector<std::array<float, 7>> points;  // window x, y, z and RGBA
    int triangles = 0;
};

constexpr double viewHalf = 32;  // the orthographic view: [-32, 32] on each axis

Vec3 eyeOf(const std::array<float, 7>& p) {
    return {(p[0] / frameSize * 2 - 1) * viewHalf, (p[1] / frameSize * 2 - 1) * viewHalf,
            -(p[2] * 2 - 1) * viewHalf};
}

GLuint compileProbe(Probe probe) {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glPassThrough(static_cast<GLfloat>(probe));
    glBegin(GL_TRIANGLES);  // one of them faces the viewer, the other turns away
    glVertex3f(0, 0, 0);
    glVertex3f(2, 0, 0);
    glVertex3f(0, 2, 0);
    glVertex3f(0, 0, 0);
    glVertex3f(0, 2, 0);
    glVertex3f(2, 0, 0);
    glEnd();
    // Mesa's feedback drops the primitives that follow others of a different type in
    // one list unless something stands between them.
    glPassThrough(0);
    glBegin(GL_POINTS);
    glVertex3f(0, 0, 0);
    glVertex3f(1, 0, 0);
    glVertex3f(0, 1, 0);
    glVertex3f(0, 0, 1);
    glEnd();
    glEndList();
    return list;
}

// A program that paints every vertex in one colour, so the feedback shows which drew.
GLuint paintingProgram(const char* colour) {
    const std::string vertex = std::string(
                                   "#version 120\nvoid main() { gl_Position = "
                                   "ftransform(); gl_FrontColor = vec4(") +
                               colour + "); }\n";
    const char* fragment = "#version 120\nvoid main() { gl_FragColor = gl_Color; }\n";
    const GLuint program = glCreateProgram();
    for (const auto& [type, text] :
         {std::pair<GLenum, const char*>{GL_VERTEX_SHADER, vertex.c_str()},
          {GL_FRAGMENT_SHADER, fragment}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    return program;
}

struct Expected {
    Probe probe;
    Mat4 matrix;
    const char* program;  // "caller", "level" or "none"
    bool cullingOff = false;
};

const char* drawnMapInfo =
    "[Boeden]\nAnzahl=1\n"
    "[Boden1]\nsizeX=10\nsizeY=0.5\nsizeZ=10\nposX=0.5\nposY=-0.5\nposZ=0.25\n"
    "[Hintergrund]\nX=20\nY=15\nZ=20\n"
    "[Endpunkt]\nX=5\nY=1\nZ=-4\n"
    "[Artefakte]\nAnzahl=2\n"
    "[Artefakt1]\nX=-5\nY=1\nZ=-5\n"
    "[Artefakt2]\nX=3\nY=2\nZ=4\n";

class DrawingPlaces : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string file = writeFile(freshFolder("places") / "map.info", drawnMapInfo);
        clearScene(level);
        testing::internal::CaptureStdout();
        level.readFloors(file.c_str());
        level.readLevelInfo(file);
        const float ballAt[3] = {1, 3, -2};
        level.createSphere(ballAt, 2.3f, nullptr, "Sphere");
        testing::internal::GetCapturedStdout();
        level.findActor("GroundPlane1")->setGlobalOrientation(boardRotation(16, -10));
        level.findActor("Sphere")->setGlobalOrientation(boardRotation(0, 180));
        level.timeStep = 0;  // nothing moves between the passes
        level.phase = 0.5f;
        level.propSpin = 30;
        level.propSwing = 44;
        level.gateShrinkScale = 1.0;
        level.gateShrinkLift = 0.5;
        level.gateShrinkAngle = 20;

        level.mapList = compileProbe(Board);
        level.blockerList = compileProbe(Gate);
        level.exitList = compileProbe(Exit);
        level.propAList = compileProbe(PropA);
        level.propBList = compileProbe(PropB);
        level.artefactList = compileProbe(Artefact);
        level.sphereList = compileProbe(Ball);
        level.roomList = compileProbe(Room);
        callerProgram = paintingProgram("0, 1, 0, 1");
        level.levelProgram = paintingProgram("0, 0, 1, 1");
        settings.displayLists = 1;
    }

    void TearDown() override {
        glUseProgram(0);
        for (GLuint list : {level.mapList, level.blockerList, level.exitList, level.propAList,
                            level.propBList, level.artefactList, level.sphereList, level.roomList})
            glDeleteLists(list, 1);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    // One pass of the level's drawing, as the feedback reports it model by model.
    std::vector<Drawn> drawPass(bool secondPass) {
        glViewport(0, 0, frameSize, frameSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-viewHalf, viewHalf, -viewHalf, viewHalf, -viewHalf, viewHalf);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_CULL_FACE);
        glEnable(GL_LIGHTING);
        glUseProgram(callerProgram);

        std::vector<GLfloat> buffer(1 << 14);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
        glRenderMode(GL_FEEDBACK);
        level.render(&settings, secondPass);
        const GLint used = glRenderMode(GL_RENDER);
        glUseProgram(0);

        std::vector<Drawn> drawn;
        const auto vertexAt = [&](GLint at) {
            std::array<float, 7> v;
            std::copy_n(&buffer[at], 7, v.begin());
            return v;
        };
        for (GLint at = 0; at < used;) {
            const auto token = static_cast<GLint>(buffer[at++]);
            if (token == GL_PASS_THROUGH_TOKEN) {
                const int probe = static_cast<int>(buffer[at++]);
                if (probe != 0)
                    drawn.push_back({probe, {}, 0});
            } else if (token == GL_POINT_TOKEN) {
                drawn.back().points.push_back(vertexAt(at));
                at += 7;
            } else if (token == GL_POLYGON_TOKEN) {
                at += 1 + 7 * static_cast<GLint>(buffer[at]);
                ++drawn.back().triangles;
            } else {
                ADD_FAILURE() << "unexpected feedback token " << token;
                break;
            }
        }
        return drawn;
    }

    // What one pass must draw after the board: the room, the artefacts and the ball.
    void expectRoomArtefactsAndBall(std::vector<Expected>& expected, const Mat4& board,
                                    const Mat4& ball) {
        expected.push_back({Room, identity(), "caller"});
        int i = 0;
        for (const KFbxVector4& a : level.artefacts) {
            if (i++ == level.artefactCount)
                break;
            expected.push_back(
                {Artefact, board * translate(a[0], a[1] + level.phase, a[2]), "level"});
        }
        expected.push_back({Ball, translate(0, -1.5, 0) * ball, "level"});
    }

    void compare(const std::vector<Drawn>& drawn, const std::vector<Expected>& expected) {
        ASSERT_EQ(drawn.size(), expected.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const Drawn& d = drawn[i];
            const Expected& e = expected[i];
            SCOPED_TRACE(std::string("draw ") + std::to_string(i) + ": " + probeNames[e.probe]);
            ASSERT_EQ(d.probe, e.probe) << "drawn: " << probeNames[d.probe];
            ASSERT_EQ(d.points.size(), 4u);
            const Vec3 origin = eyeOf(d.points[0]);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(origin[k], e.matrix[12 + k], 2e-3) << "origin " << k;
            for (int axis = 0; axis < 3; ++axis) {
                const Vec3 tip = eyeOf(d.points[1 + axis]);
                for (int k = 0; k < 3; ++k) {
                    EXPECT_NEAR(tip[k] - origin[k], e.matrix[4 * axis + k], 2e-3)
                        << "axis " << axis << " component " << k;
                }
            }
            const std::string program = e.program;
            const float green = d.points[0][4], blue = d.points[0][5];
            EXPECT_EQ(green == 1 && blue == 0, program == "caller") << program;
            EXPECT_EQ(blue == 1 && green == 0, program == "level") << program;
            EXPECT_EQ(d.triangles, e.cullingOff ? 2 : 1) << "face culling";
        }
    }

    Level level;
    RenderSettings settings{0, 0, 0, 0, 0, 2, 0, 0, 1};
    GLuint callerProgram = 0;
};

// With artefacts left: the gate (or level 2's props) 0.5 above the end point, level 1's
// props at the board's origin, all in the tilted board frame; level 2 two units lower.
TEST_F(DrawingPlaces, WithArtefactsLeftTheGateStandsAboveTheEndPointInTheBoardFrame) {
    for (int levelNo : {1, 2, 3}) {
        SCOPED_TRACE("level " + std::to_string(levelNo));
        level.levelNo = levelNo;
        const std::vector<Drawn> depth = drawPass(false);
        const Mat4 board = poseOf(level.findActor("GroundPlane1"));
        const Mat4 ball = poseOf(level.findActor("Sphere"));
        ASSERT_GT(std::fabs(board[1]), 0.05) << "the board is tilted";
        ASSERT_GT(std::fabs(ball[1]), 0.5) << "the ball is turned";

        const KFbxVector4& end = level.endPoint;
        std::vector<Expected> expected = {{Board, board, "caller"}};
        if (levelNo == 2) {
            const Mat4 mill = board * translate(0, -2, 0) * translate(end[0], end[1] + 0.5, end[2]);
            expected.push_back({PropA, mill, "caller"});
            expected.push_back({PropB, mill * translate(2.3, 4.5, 0) * rotate(30, 0), "caller"});
        } else {
            expected.push_back({Gate, board * translate(end[0], end[1] + 0.5, end[2]), "caller"});
        }
        if (levelNo == 1) {
            expected.push_back({PropA, board, "caller"});
            expected.push_back({PropB, board * translate(0, 2, 0) * rotate(30, 1) * rotate(44, 2),
                                "caller", true});
        }
        expectRoomArtefactsAndBall(expected, board, ball);
        compare(depth, expected);
        compare(drawPass(true), expected);
    }
}

// The last artefact gone: the exit at the end point, and the gate rising, spinning and
// shrinking from there; in level 2 the props do so, two units lower.
TEST_F(DrawingPlaces, WithoutArtefactsTheExitStandsAtTheEndPointAndTheGateVanishesFromThere) {
    for (int levelNo : {1, 2}) {
        SCOPED_TRACE("level " + std::to_string(levelNo));
        level.levelNo = levelNo;
        level.artefactCount = 0;
        level.gateShrinkScale = 0.8;
        level.gateShrinkLift = 1.5;
        level.gateShrinkAngle = 20;
        const std::vector<Drawn> drawn = drawPass(false);
        const Mat4 board = poseOf(level.findActor("GroundPlane1"));
        const Mat4 ball = poseOf(level.findActor("Sphere"));

        const KFbxVector4& end = level.endPoint;
        const Mat4 exit =
            board * translate(0, levelNo == 2 ? -2 : 0, 0) * translate(end[0], end[1], end[2]);
        const Mat4 vanishing = exit * translate(0, 1.5, 0) * rotate(20, 1) * scale(0.8);
        std::vector<Expected> expected = {{Board, board, "caller"}, {Exit, exit, "caller"}};
        if (levelNo == 2) {
            expected.push_back({PropA, vanishing, "caller"});
            expected.push_back(
                {PropB, vanishing * translate(2.3, 4.5, 0) * rotate(30, 0), "caller"});
        } else {
            expected.push_back({Gate, vanishing, "caller"});
            expected.push_back({PropA, board, "caller"});
            expected.push_back({PropB, board * translate(0, 2, 0) * rotate(30, 1) * rotate(44, 2),
                                "caller", true});
        }
        expectRoomArtefactsAndBall(expected, board, ball);
        compare(drawn, expected);
    }
}

}  // namespace
