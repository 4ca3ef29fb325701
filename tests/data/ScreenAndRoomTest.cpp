// The start and help screen models fill the default window when placed by the screen
// transform, with their pictures upright; the start picture's buttons cover the click
// areas of "start.info". The six room models, placed as the level places them, form the
// room's box with every face turned inwards, as the level's own room placement draws them.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <vector>

#include "DataSupport.h"
#include "engine/FbxImport.h"
#include "level/Level.h"
#include "level/RoomPlacement.h"
#include "platform/windows/Ini.h"

namespace {

using Matrix = std::array<float, 16>;
struct P3 {
    double x, y, z;
};

Model loadQuietly(const std::string& path) {
    testing::internal::CaptureStdout();
    Model model = loadFbx(path);
    testing::internal::GetCapturedStdout();
    return model;
}

// The matrix that a sequence of GL transform calls builds from the identity.
Matrix glMatrix(const std::function<void()>& calls) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    calls();
    Matrix m;
    glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    glPopMatrix();
    return m;
}

P3 apply(const Matrix& m, P3 p, double w = 1.0) {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12] * w,
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13] * w,
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14] * w};
}

P3 vertex(const Model& model, int group, int k) {
    const auto& p = model.positions[group];
    return {p[3 * k], p[3 * k + 1], p[3 * k + 2]};
}

int readButton(const char* key) {
    char value[6];
    GetPrivateProfileStringA("Allgemein", key, "0", value, sizeof value,
                             runPath("models/start.info").c_str());
    return std::atoi(value);
}

// The start picture, sampled at a window point of the 1280 x 800 window.
class StartPicture {
public:
    StartPicture() {
        std::ifstream file(runPath("models/texture/start.bmp"), std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        header_ = readBmpHeader(runPath("models/texture/start.bmp"));
    }
    // Red, green, blue at the window point, for a picture stretched over the window with
    // texture coordinate (0, 1) at the window's top-left corner.
    std::array<int, 3> at(double wx, double wy) const {
        const int x = static_cast<int>(wx / 1280.0 * header_.width);
        const int rowFromBottom = static_cast<int>((1.0 - wy / 800.0) * header_.height);
        const std::size_t at =
            54 + 3 * (static_cast<std::size_t>(rowFromBottom) * header_.width + x);
        return {static_cast<unsigned char>(bytes_[at + 2]),
                static_cast<unsigned char>(bytes_[at + 1]), static_cast<unsigned char>(bytes_[at])};
    }

private:
    std::vector<char> bytes_;
    BmpHeader header_;
};

}  // namespace

TEST(Screens, ScreenModelsFillTheWindowUprightAndFacingTheViewer) {
    const Matrix screen = glMatrix([] {
        glTranslatef(640, 400, 0);
        glScalef(static_cast<float>(1280 * 0.125), static_cast<float>(800 * 0.1675), 0);
        glRotatef(-90, 1, 0, 0);
    });
    for (const char* file : {"models/start.fbx", "models/help.fbx"}) {
        SCOPED_TRACE(file);
        const Model model = loadQuietly(runPath(file));
        ASSERT_EQ(model.groupCount, 1);
        const int count = model.vertexCounts[0];
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        std::vector<P3> window;
        for (int k = 0; k < count; ++k)
            window.push_back(apply(screen, vertex(model, 0, k)));
        for (const P3& w : window) {
            minX = std::min(minX, w.x), maxX = std::max(maxX, w.x);
            minY = std::min(minY, w.y), maxY = std::max(maxY, w.y);
        }
        EXPECT_NEAR(minX, 0, 1.0);
        EXPECT_NEAR(maxX, 1280, 1.0);
        EXPECT_NEAR(minY, 0, 1.0);
        EXPECT_NEAR(maxY, 800, 1.0);
        for (int k = 0; k < count; ++k) {
            EXPECT_NEAR(model.texCoords[0][2 * k], (window[k].x - minX) / (maxX - minX), 1e-3);
            EXPECT_NEAR(model.texCoords[0][2 * k + 1], 1 - (window[k].y - minY) / (maxY - minY),
                        1e-3);
        }
        for (int t = 0; t < count; t += 3) {
            const P3 a = window[t], b = window[t + 1], c = window[t + 2];
            const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
            EXPECT_LT(area, 0) << "in a y-down window a front face runs clockwise";
        }
    }
}

TEST(Screens, TheStartPictureShowsItsButtonsExactlyOnTheirClickAreas) {
    const StartPicture picture;
    const double playX = readButton("PlayX"), playY = readButton("PlayY");
    const double exitX = readButton("ExitX"), exitY = readButton("ExitY");
    struct Area {
        double left, top, right, bottom;
        bool green;  // Play is green, Exit red
    };
    const Area areas[] = {{playX - 50, playY - 20, playX + 150, playY + 80, true},
                          {exitX - 50, exitY, exitX + 150, exitY + 100, false}};
    for (const Area& a : areas) {
        const double midX = (a.left + a.right) / 2, midY = (a.top + a.bottom) / 2;
        const std::array<std::array<double, 2>, 4> inside = {
            {{a.left + 6, midY}, {a.right - 6, midY}, {midX, a.top + 6}, {midX, a.bottom - 6}}};
        const std::array<std::array<double, 2>, 4> outside = {
            {{a.left - 8, midY}, {a.right + 12, midY}, {midX, a.top - 8}, {midX, a.bottom + 12}}};
        for (const auto& p : inside) {
            const auto c = picture.at(p[0], p[1]);
            if (a.green) {
                EXPECT_GT(c[1], c[0] + 40) << p[0] << ", " << p[1];
            } else {
                EXPECT_GT(c[0], c[1] + 40) << p[0] << ", " << p[1];
            }
        }
        for (const auto& p : outside) {
            const auto c = picture.at(p[0], p[1]);
            EXPECT_GT(c[2], std::max(c[0], c[1])) << "background at " << p[0] << ", " << p[1];
        }
    }
}

// The corners of every front-facing triangle the room placement sends, read back through
// GL feedback in an orthographic view of +-100 units, and turned back into the room's own
// coordinates. The view looks along -inward, at a slant so that nothing is edge-on: with
// face culling on (the models keep it on), a face comes through only if it faces inward.
std::vector<std::array<P3, 3>> placedTriangles(Level& level, const P3& inward) {
    constexpr double half = 100;
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-half, half, -half, half, -half, half);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glRotated(30, 1, 0, 0);
    glRotated(40, 0, 1, 0);
    // Turn the inward way towards the viewer (+z).
    if (inward.x != 0)
        glRotated(-90 * inward.x, 0, 1, 0);
    if (inward.y != 0)
        glRotated(90 * inward.y, 1, 0, 0);
    if (inward.z < 0)
        glRotated(180, 0, 1, 0);
    GLdouble view[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, view);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glEnable(GL_CULL_FACE);
    std::vector<GLfloat> buffer(1 << 16);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    RenderSettings settings{};
    placeRoom(level, &settings);
    const GLint used = glRenderMode(GL_RENDER);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);

    std::vector<std::array<P3, 3>> triangles;
    for (GLint at = 0; at < used;) {
        EXPECT_EQ(static_cast<GLint>(buffer[at]), GL_POLYGON_TOKEN);
        EXPECT_EQ(buffer[at + 1], 3.0f);
        at += 2;
        std::array<P3, 3> t;
        for (P3& p : t) {
            const double eye[3] = {(buffer[at] - viewport[0]) / viewport[2] * 2 * half - half,
                                   (buffer[at + 1] - viewport[1]) / viewport[3] * 2 * half - half,
                                   -(buffer[at + 2] * 2 - 1) * half};
            // The view is a pure turn: its transpose turns back.
            p = {view[0] * eye[0] + view[1] * eye[1] + view[2] * eye[2],
                 view[4] * eye[0] + view[5] * eye[1] + view[6] * eye[2],
                 view[8] * eye[0] + view[9] * eye[1] + view[10] * eye[2]};
            at += 3;
        }
        triangles.push_back(t);
    }
    return triangles;
}

P3 faceNormal(const P3& a, const P3& b, const P3& c) {
    const P3 u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
    return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

double dot(const P3& a, const P3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

TEST(Room, TheSixRoomModelsPlacedAsTheLevelPlacesThemFaceIntoTheRoomBox) {
    for (int levelNo : {1, 2}) {
        const std::string dir = "models/level" + std::to_string(levelNo) + "/";
        char value[6];
        auto extent = [&](const char* key) {
            GetPrivateProfileStringA("Hintergrund", key, "0", value, sizeof value,
                                     runPath(dir + "map.info").c_str());
            return static_cast<double>(std::atoi(value));
        };
        Level level;
        level.backgroundPoint = KFbxVector4(extent("X"), extent("Y"), extent("Z"), 0);
        const P3 half{level.backgroundPoint[0], level.backgroundPoint[1], level.backgroundPoint[2]};
        // In the order the placement draws them, each with the way into the room.
        const struct {
            const char* name;
            Model* model;
            P3 inward;
        } parts[] = {
            {"bottom", &level.bottomModel, {0, 1, 0}},
            {"wallLeft", &level.wallLeftModel, {1, 0, 0}},
            {"wallRight", &level.wallRightModel, {-1, 0, 0}},
            {"wallFront", &level.wallFrontModel, {0, 0, 1}},
            {"wallBack", &level.wallBackModel, {0, 0, -1}},
            {"top", &level.topModel, {0, -1, 0}},
        };
        Model loaded[6];
        int i = 0;
        for (const auto& part : parts) {
            SCOPED_TRACE(dir + part.name);
            loaded[i] = loadQuietly(runPath(dir + part.name + ".fbx"));
            const Model& model = loaded[i++];
            ASSERT_EQ(model.groupCount, 1);
            // The stored normals point the way the model's own winding faces.
            const auto& n = model.normals[0];
            for (int t = 0; t < model.vertexCounts[0]; t += 3) {
                const P3 face = faceNormal(vertex(model, 0, t), vertex(model, 0, t + 1),
                                           vertex(model, 0, t + 2));
                for (int k = t; k < t + 3; ++k)
                    EXPECT_GT(dot(face, {n[3 * k], n[3 * k + 1], n[3 * k + 2]}), 0);
            }
        }

        // One model at a time in its own slot of the level, the others empty.
        for (std::size_t shown = 0; shown < 6; ++shown) {
            const auto& part = parts[shown];
            SCOPED_TRACE(dir + part.name);
            for (std::size_t k = 0; k < 6; ++k)
                *parts[k].model = k == shown ? loaded[k] : Model();
            const auto triangles = placedTriangles(level, part.inward);
            EXPECT_EQ(static_cast<int>(triangles.size()), loaded[shown].vertexCounts[0] / 3)
                << "every triangle faces into the room";
            for (const auto& corners : triangles) {
                for (const P3& p : corners) {
                    // A corner of the box, on the face the inward way points away from.
                    EXPECT_NEAR(std::fabs(p.x), half.x, 1e-2);
                    EXPECT_NEAR(std::fabs(p.y), half.y, 1e-2);
                    EXPECT_NEAR(std::fabs(p.z), half.z, 1e-2);
                    EXPECT_LT(dot(p, part.inward), 0);
                }
                EXPECT_GT(dot(faceNormal(corners[0], corners[1], corners[2]), part.inward), 0)
                    << "counter-clockwise seen from inside";
            }
        }
    }
}
