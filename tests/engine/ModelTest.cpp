// Model drawing in a real GL: the three paths draw the same picture, buffers are
// built once, an empty model sends nothing, and translucency, culling and texturing
// are set per group and do not leak to the next.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <GL/glx.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/Model.h"
#include "engine/Texture.h"
#include "tests/support/BmpFile.h"
#include "tests/support/GlWindow.h"

namespace {

// Fills a group as the import does: z 0, normals towards the viewer, texture
// coordinates spanning the window (x, y from -1 to 1 map to 0 to 1).
void fillGroup(Model& model, int group, const std::vector<float>& xy) {
    const int vertices = static_cast<int>(xy.size() / 2);
    model.vertexCounts[group] = vertices;
    for (int k = 0; k < vertices; ++k) {
        const float x = xy[2 * k];
        const float y = xy[2 * k + 1];
        model.positions[group].insert(model.positions[group].end(), {x, y, 0});
        model.normals[group].insert(model.normals[group].end(), {0, 0, 1});
        model.texCoords[group].insert(model.texCoords[group].end(), {(x + 1) / 2, (y + 1) / 2});
    }
}

// Counter-clockwise, so front-facing; the clockwise twin faces away.
std::vector<float> square(float left, float bottom, float right, float top) {
    return {left, bottom, right, bottom, right, top, left, bottom, right, top, left, top};
}
std::vector<float> frontTriangle(float left, float bottom, float right, float top) {
    return {left, bottom, right, bottom, left, top};
}
std::vector<float> backTriangle(float left, float bottom, float right, float top) {
    return {left, bottom, left, top, right, bottom};
}

RenderSettings settings(int renderMode, int blending = 1, int wireframe = 0) {
    RenderSettings s{};
    s.renderMode = renderMode;
    s.blending = blending;
    s.wireframe = wireframe;
    return s;
}

bool near(unsigned char value, int expected) {
    return std::abs(value - expected) <= 3;
}

int stencilAt(int x, int y) {
    unsigned char value = 0;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, &value);
    return value;
}

class ModelGl : public gltest::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // The frame's state: lighting on, so that the material gives the colour (with a
        // full ambient light model and no light, the material's ambient colour);
        // blending enabled; texture unit 1 active and client-active.
        glEnable(GL_LIGHTING);
        const float fullAmbient[4] = {1, 1, 1, 1};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, fullAmbient);
        glEnable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        glActiveTexture(GL_TEXTURE1);
        glClientActiveTexture(GL_TEXTURE1);
    }
    void TearDown() override {
        std::remove(texturePath.c_str());
        GlTest::TearDown();
    }

    // Red in its upper half, blue in its lower half.
    std::shared_ptr<Texture> redOverBlueTexture() {
        std::vector<gltest::Rgb> pixels(8, {255, 0, 0});
        pixels.resize(16, {0, 0, 255});
        gltest::writeFile(texturePath, gltest::bmpBytes(4, 4, pixels));
        auto texture = std::make_shared<Texture>(texturePath.c_str(), GL_NEAREST, GL_NEAREST,
                                                 GL_REPEAT, GL_REPEAT);
        testing::internal::CaptureStdout();
        texture->load();
        testing::internal::GetCapturedStdout();
        return texture;
    }

    // A white square on the left, textured red over blue, a root child without mesh, an untextured
    // green triangle on the right.
    Model twoGroupScene() {
        Model model;
        model.allocate(3);
        fillGroup(model, 0, square(-0.9f, -0.9f, -0.1f, 0.9f));
        model.setAmbient(0, 1, 1, 1, 1);
        model.setTexture(0, redOverBlueTexture());
        fillGroup(model, 2, frontTriangle(0.1f, -0.9f, 0.9f, 0.9f));
        model.setAmbient(2, 0, 1, 0, 1);
        return model;
    }

    std::vector<unsigned char> drawn(Model& model, const RenderSettings& s) {
        glClear(GL_COLOR_BUFFER_BIT);
        model.draw(&s);
        return gltest::readFrame();
    }

    // One file per process: the suite runs these tests side by side.
    std::string texturePath =
        testing::TempDir() + "model_test_texture_" + std::to_string(getpid()) + ".bmp";
};

TEST_F(ModelGl, TheThreePathsDrawTheSamePicture) {
    Model model = twoGroupScene();
    const auto arrays = drawn(model, settings(0));
    const auto immediate = drawn(model, settings(1));
    const auto buffers = drawn(model, settings(2));
    EXPECT_TRUE(arrays == immediate) << "vertex arrays and immediate mode differ";
    EXPECT_TRUE(arrays == buffers) << "vertex arrays and buffer objects differ";

    const gltest::Rgba upperLeft = gltest::readPixel(60, 200);
    const gltest::Rgba lowerLeft = gltest::readPixel(60, 50);
    const gltest::Rgba right = gltest::readPixel(150, 60);
    EXPECT_EQ(upperLeft, (gltest::Rgba{255, 0, 0, upperLeft[3]})) << "the texture modulates white";
    EXPECT_EQ(lowerLeft, (gltest::Rgba{0, 0, 255, lowerLeft[3]})) << "across the square";
    EXPECT_EQ(right, (gltest::Rgba{0, 255, 0, right[3]}))
        << "the untextured group after a textured one is not textured";
    EXPECT_TRUE(gltest::takeGlErrors().empty());
}

TEST_F(ModelGl, LeavesTexturingAndClientArraysOffOnUnitOne) {
    for (int mode : {0, 1, 2}) {
        Model model = twoGroupScene();
        glBlendFunc(GL_SRC_COLOR, GL_ONE);
        const RenderSettings s = settings(mode, 1, mode == 1 ? 1 : 0);
        model.draw(&s);
        GLint active = 0;
        glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
        EXPECT_EQ(active, GL_TEXTURE1) << "mode " << mode;
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << "mode " << mode;
        EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY)) << "mode " << mode;
        EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY)) << "mode " << mode;
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY)) << "mode " << mode;
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE)) << "mode " << mode;
        GLint source = 0;
        glGetIntegerv(GL_BLEND_SRC, &source);
        EXPECT_EQ(source, GL_ONE) << "mode " << mode;
        GLint polygonMode[2] = {};
        glGetIntegerv(GL_POLYGON_MODE, polygonMode);
        EXPECT_EQ(polygonMode[0], mode == 1 ? GL_LINE : GL_FILL) << "wireframe stays";
        EXPECT_EQ(model.buffersBuilt, mode == 2) << "mode " << mode;
    }
    EXPECT_TRUE(gltest::takeGlErrors().empty());
}

TEST_F(ModelGl, BuildsItsBuffersOnceAcrossModeChanges) {
    Model model = twoGroupScene();
    const auto first = drawn(model, settings(2));
    const std::array<GLuint, 3> ids = model.bufferIds[0].names();
    for (GLuint id : ids)
        EXPECT_TRUE(glIsBuffer(id));
    EXPECT_EQ(model.bufferIds[1].names(), (std::array<GLuint, 3>{})) << "the empty group has none";

    drawn(model, settings(0));
    const auto again = drawn(model, settings(2));
    EXPECT_EQ(model.bufferIds[0].names(), ids) << "the second buffer draw reuses the buffers";
    EXPECT_TRUE(first == again);

    GLuint probe = 0;
    glGenBuffersARB(1, &probe);
    EXPECT_EQ(probe, std::max(ids[2], model.bufferIds[2][2]) + 1)
        << "no buffers were made after the first buffer draw";
    glDeleteBuffersARB(1, &probe);
}

bool allBuffers(const std::array<GLuint, 3>& ids) {
    return glIsBuffer(ids[0]) && glIsBuffer(ids[1]) && glIsBuffer(ids[2]);
}
bool noBuffers(const std::array<GLuint, 3>& ids) {
    return !glIsBuffer(ids[0]) && !glIsBuffer(ids[1]) && !glIsBuffer(ids[2]);
}

// A level load replaces its models; the replaced model's buffers must not stay behind.
TEST_F(ModelGl, TheLastCopyToGoDeletesTheBuffers) {
    Model model = twoGroupScene();
    const auto arrays = drawn(model, settings(0));
    drawn(model, settings(2));
    const std::array<GLuint, 3> ids = model.bufferIds[0].names();
    auto copy = std::make_unique<Model>(model);
    model = Model();
    EXPECT_TRUE(allBuffers(ids)) << "a copy still uses them";
    EXPECT_TRUE(drawn(*copy, settings(2)) == arrays);
    copy.reset();
    EXPECT_TRUE(noBuffers(ids));
    EXPECT_TRUE(gltest::takeGlErrors().empty());
}

TEST_F(ModelGl, ACopyThatBuildsItsOwnBuffersReplacesTheEarlierOnes) {
    Model model = twoGroupScene();
    Model copy = model;
    const auto arrays = drawn(model, settings(0));
    drawn(model, settings(2));
    const std::array<GLuint, 3> earlier = model.bufferIds[0].names();
    EXPECT_TRUE(drawn(copy, settings(2)) == arrays) << "the copy builds and draws its own";
    EXPECT_NE(copy.bufferIds[0].names(), earlier);
    EXPECT_TRUE(noBuffers(earlier)) << "the replaced buffers are deleted";
    EXPECT_TRUE(drawn(model, settings(2)) == arrays) << "the first model draws the new ones";
    EXPECT_TRUE(gltest::takeGlErrors().empty());
}

// A second context on the test window, sharing nothing with the first, with buffer and
// texture names 1 to `count` of its own.
class OtherContext {
public:
    explicit OtherContext(GLuint count)
        : display(glXGetCurrentDisplay()),
          drawable(glXGetCurrentDrawable()),
          first(glXGetCurrentContext()) {
        int configId = 0;
        glXQueryContext(display, first, GLX_FBCONFIG_ID, &configId);
        const int attributes[] = {GLX_FBCONFIG_ID, configId, None};
        int found = 0;
        GLXFBConfig* configs =
            glXChooseFBConfig(display, DefaultScreen(display), attributes, &found);
        other = glXCreateNewContext(display, configs[0], GLX_RGBA_TYPE, nullptr, True);
        XFree(configs);
        glXMakeCurrent(display, drawable, other);
        names.resize(count);
        glGenBuffersARB(count, names.data());
        for (GLuint name : names)
            glBindBufferARB(GL_ARRAY_BUFFER_ARB, name);
        glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
        textures.resize(count);
        glGenTextures(count, textures.data());
        for (GLuint name : textures)
            glBindTexture(GL_TEXTURE_2D, name);
    }
    ~OtherContext() {
        glXMakeCurrent(display, drawable, first);
        glXDestroyContext(display, other);
    }
    bool keepsItsObjects() const {
        for (GLuint name : names) {
            if (!glIsBuffer(name))
                return false;
        }
        for (GLuint name : textures) {
            if (!glIsTexture(name))
                return false;
        }
        return true;
    }

private:
    Display* display;
    GLXDrawable drawable;
    GLXContext first;
    GLXContext other = nullptr;
    std::vector<GLuint> names;
    std::vector<GLuint> textures;
};

// The global level goes at the program's exit, perhaps after the game's context: a
// model deletes its buffers and textures only in the context that made them.
TEST_F(ModelGl, DeletesNothingInAnotherContext) {
    Model model = twoGroupScene();
    drawn(model, settings(2));
    const std::array<GLuint, 3> ids = model.bufferIds[0].names();
    const GLuint texture = model.groupTextures[0]->id;
    {
        OtherContext other(std::max(ids[2], texture));
        model = Model();
        EXPECT_TRUE(other.keepsItsObjects());
    }
    EXPECT_TRUE(allBuffers(ids)) << "left to go with their context";
    EXPECT_TRUE(glIsTexture(texture));
    glDeleteBuffersARB(3, ids.data());
    glDeleteTextures(1, &texture);
    EXPECT_TRUE(gltest::takeGlErrors().empty());
}

TEST_F(ModelGl, AModelWithoutGroupsSendsNothing) {
    glPolygonMode(GL_FRONT_AND_BACK, GL_POINT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glActiveTexture(GL_TEXTURE0);
    Model empty;
    for (int mode : {0, 1, 2}) {
        const RenderSettings s = settings(mode);
        empty.draw(&s);
    }
    GLint polygonMode[2] = {};
    glGetIntegerv(GL_POLYGON_MODE, polygonMode);
    EXPECT_EQ(polygonMode[0], GL_POINT);
    EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
    GLint active = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    EXPECT_EQ(active, GL_TEXTURE0);
    EXPECT_FALSE(empty.buffersBuilt);
    EXPECT_TRUE(gltest::takeGlErrors().empty());
}

// Two back-facing triangles, a translucent one on the left and an opaque one on the
// right: only a blended group is drawn without culling, and culling is back on for
// the group after it. The stencil buffer marks what was drawn, whatever its colour.
TEST_F(ModelGl, BlendsAndShowsBackFacesOnlyForTranslucentGroupsOfBlendableModels) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        int blending;
        bool blendAllowed;
        float alpha;
        bool leftDrawn;
    } cases[] = {
        {"blended at half alpha", 1, true, 0.5f, true},
        {"a NaN alpha counts as translucent", 1, true, nan, true},
        {"blending switched off", 0, true, 0.5f, false},
        {"model not marked blendable", 1, false, 0.5f, false},
        {"opaque group", 1, true, 1.0f, false},
    };
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // A destination of 0.4 blue with alpha 1 shows the blend function's second factor.
    glClearColor(0, 0, 0.4f, 1);
    for (const auto& c : cases) {
        Model model;
        model.allocate(2);
        model.blendAllowed = c.blendAllowed;
        fillGroup(model, 0, backTriangle(-0.9f, -0.9f, -0.1f, 0.9f));
        model.setAmbient(0, 1, 0, 0, 1);
        model.setDiffuse(0, 1, 1, 1, c.alpha);
        fillGroup(model, 1, backTriangle(0.1f, -0.9f, 0.9f, 0.9f));
        model.setAmbient(1, 0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        const RenderSettings s = settings(2, c.blending);
        model.draw(&s);

        EXPECT_EQ(stencilAt(40, 100), c.leftDrawn ? 1 : 0) << c.name;
        EXPECT_EQ(stencilAt(150, 100), 0) << c.name << ": the opaque group after it is culled";
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE)) << c.name;
    }
    // A translucent group alone, through the array path: red at half alpha over the
    // blue it keeps.
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    Model translucent;
    translucent.allocate(1);
    translucent.blendAllowed = true;
    fillGroup(translucent, 0, backTriangle(-0.9f, -0.9f, -0.1f, 0.9f));
    translucent.setAmbient(0, 1, 0, 0, 1);
    translucent.setDiffuse(0, 1, 1, 1, 0.5f);
    const RenderSettings s = settings(0, 1);
    translucent.draw(&s);
    const gltest::Rgba left = gltest::readPixel(40, 100);
    EXPECT_TRUE(near(left[0], 128)) << "source times its alpha: " << int(left[0]);
    EXPECT_TRUE(near(left[2], 102)) << "destination times the destination alpha: " << int(left[2]);
}

TEST_F(ModelGl, CopiesShareTheGroupsAndTheirTextures) {
    Model copy;
    std::weak_ptr<Texture> texture;
    {
        Model original = twoGroupScene();
        texture = original.groupTextures[0];
        copy = original;
        original.setAmbient(2, 0, 0, 1, 1);
    }
    EXPECT_FALSE(texture.expired()) << "the copy keeps the texture alive";
    EXPECT_EQ(copy.ambient[2], (Colour{0, 0, 1, 1})) << "a setter on one copy shows in both";
    drawn(copy, settings(0));
    EXPECT_EQ(gltest::readPixel(150, 60)[2], 255);
    copy = Model();
    EXPECT_TRUE(texture.expired()) << "the last copy releases the group arrays";
}

TEST(Model, AllocateGivesEveryGroupTheDefaultMaterialAndNoTexture) {
    Model model;
    model.allocate(2);
    EXPECT_EQ(model.groupCount, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(model.vertexCounts[i], 0);
        EXPECT_FALSE(model.hasTexture[i]);
        EXPECT_EQ(model.ambient[i], (Colour{0.2f, 0.2f, 0.2f, 1}));
        EXPECT_EQ(model.diffuse[i], (Colour{0.8f, 0.8f, 0.8f, 1}));
        EXPECT_EQ(model.specular[i], (Colour{0, 0, 0, 1}));
        EXPECT_EQ(model.emission[i], (Colour{0, 0, 0, 1}));
        EXPECT_EQ(model.shininess[i], 0.0f);
    }
    model.setSpecular(1, 0.5f, 0.5f, 0.5f, 1, 32);
    EXPECT_EQ(model.shininess[1], 32.0f);
    EXPECT_EQ(model.specular[1], (Colour{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace
