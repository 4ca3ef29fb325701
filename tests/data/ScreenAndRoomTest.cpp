// The start and help screen models fill the default window when placed by the screen
// transform, with their pictures upright; the start picture's buttons cover the click
// areas of "start.info". The six room models, placed as the level places them, form the
// room's box with every face turned inwards.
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

TEST(Room, TheSixRoomModelsPlacedAsTheLevelPlacesThemFaceIntoTheRoomBox) {
    for (int level : {1, 2}) {
        const std::string dir = "models/level" + std::to_string(level) + "/";
        char value[6];
        auto extent = [&](const char* key) {
            GetPrivateProfileStringA("Hintergrund", key, "0", value, sizeof value,
                                     runPath(dir + "map.info").c_str());
            return static_cast<float>(std::atoi(value));
        };
        const float ex = extent("X"), ey = extent("Y"), ez = extent("Z");
        struct Part {
            const char* name;
            std::function<void()> place;
            P3 inward;
        };
        const Part parts[] = {
            {"wallLeft",
             [&] {
                 glTranslatef(-ex, 0, 0);
                 glRotatef(90, 1, 0, 0);
                 glRotatef(-90, 0, 0, 1);
                 glTranslatef(0, 0, -ey);
             },
             {1, 0, 0}},
            {"wallRight",
             [&] {
                 glTranslatef(ex, 0, 0);
                 glRotatef(90, 1, 0, 0);
                 glRotatef(90, 0, 0, 1);
                 glTranslatef(0, 0, -ey);
             },
             {-1, 0, 0}},
            {"wallFront",
             [&] {
                 glTranslatef(0, 0, -ez);
                 glRotatef(90, 1, 0, 0);
                 glTranslatef(0, 0, -ey);
             },
             {0, 0, 1}},
            {"wallBack",
             [&] {
                 glTranslatef(0, 0, ez);
                 glRotatef(180, 0, 0, 1);
                 glRotatef(-90, 1, 0, 0);
                 glTranslatef(0, 0, -ey);
             },
             {0, 0, -1}},
            {"top",
             [&] {
                 glTranslatef(0, ey, 0);
                 glRotated(180, 1, 0, 0);
             },
             {0, -1, 0}},
            {"bottom", [&] { glTranslatef(0, -ey, 0); }, {0, 1, 0}},
        };
        for (const Part& part : parts) {
            SCOPED_TRACE(dir + part.name);
            const Model model = loadQuietly(runPath(dir + part.name + ".fbx"));
            ASSERT_EQ(model.groupCount, 1);
            const Matrix m = glMatrix(part.place);
            const P3 half{ex, ey, ez};
            for (int k = 0; k < model.vertexCounts[0]; ++k) {
                const P3 p = apply(m, vertex(model, 0, k));
                // On the face the inward normal points away from, at a corner of it.
                EXPECT_NEAR(std::fabs(p.x), half.x, 1e-3);
                EXPECT_NEAR(std::fabs(p.y), half.y, 1e-3);
                EXPECT_NEAR(std::fabs(p.z), half.z, 1e-3);
                const double along =
                    p.x * part.inward.x + p.y * part.inward.y + p.z * part.inward.z;
                EXPECT_LT(along, 0);
                const auto& n = model.normals[0];
                const P3 normal = apply(m, {n[3 * k], n[3 * k + 1], n[3 * k + 2]}, 0.0);
                EXPECT_GT(
                    normal.x * part.inward.x + normal.y * part.inward.y + normal.z * part.inward.z,
                    0.99);
            }
            for (int t = 0; t < model.vertexCounts[0]; t += 3) {
                const P3 a = apply(m, vertex(model, 0, t)), b = apply(m, vertex(model, 0, t + 1)),
                         c = apply(m, vertex(model, 0, t + 2));
                const P3 u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
                const P3 face{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
                EXPECT_GT(face.x * part.inward.x + face.y * part.inward.y + face.z * part.inward.z,
                          0)
                    << "counter-clockwise seen from inside";
            }
        }
    }
}
