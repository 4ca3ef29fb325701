// The level built with a name, as the start-up builds the first one: its start values,
// its own per-pixel program from "./Shader/", and the contact report it registers with
// the scene. The bare level registers nothing and builds no program.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "FixtureLevels.h"
#include "level/Level.h"
#include "physics/PhyReporter.h"
#include "physics/PhysicsWorld.h"
#include "platform/physics_sdk/NxPhysics.h"

namespace {

// Tiny shaders of our own, so the program's sources show which file went where.
const char* vertexText =
    "#version 120\nvoid main() { gl_Position = ftransform(); }  // level vertex\n";
const char* fragmentText =
    "#version 120\nvoid main() { gl_FragColor = vec4(0.25); }  // level fragment\n";

class NamedLevel : public ::testing::Test {
protected:
    void SetUp() override {
        folder = freshFolder("named_level");
        writeFile(folder / "Shader" / "PerPixelShader.vert", vertexText);
        writeFile(folder / "Shader" / "PerPixelShader.frag", fragmentText);
        physicsScene->setUserContactReport(nullptr);
    }
    void TearDown() override { registerContactReport(); }  // as the other tests expect it

    // The source of the program's attached shader of the given type ("" if none).
    static std::string attachedSource(GLuint program, GLenum type) {
        GLuint shaders[4] = {};
        GLsizei count = 0;
        glGetAttachedShaders(program, 4, &count, shaders);
        for (GLsizei i = 0; i < count; ++i) {
            GLint shaderType = 0;
            glGetShaderiv(shaders[i], GL_SHADER_TYPE, &shaderType);
            if (static_cast<GLenum>(shaderType) != type)
                continue;
            char source[512] = {};
            glGetShaderSource(shaders[i], sizeof source, nullptr, source);
            return source;
        }
        return "";
    }

    Level world;  // the physics world exists before any test looks at its scene
    fs::path folder;
};

TEST_F(NamedLevel, StartsWithItsNameNumberAndAnimationStartValues) {
    WorkingDirectory here(folder);
    testing::internal::CaptureStderr();
    const Level level("level7", 7);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(level.levelName, "level7");
    EXPECT_EQ(level.levelNo, 7);
    EXPECT_EQ(level.glewStatus, static_cast<GLuint>(GLEW_OK));
    const struct {
        const char* name;
        double value;
        double expected;
    } values[] = {
        {"tiltX", level.tiltX, 0},
        {"tiltZ", level.tiltZ, 0},
        {"phase", level.phase, 0},
        {"propSpin", level.propSpin, 0},
        {"propSwing", level.propSwing, 44.0},
        {"gateShrinkAngle", level.gateShrinkAngle, 0},
        {"gateShrinkScale", level.gateShrinkScale, 1.0},
        {"gateShrinkLift", level.gateShrinkLift, 0.5},
    };
    for (const auto& v : values)
        EXPECT_EQ(v.value, v.expected) << v.name;
    EXPECT_TRUE(level.phaseRising);
    for (const KFbxVector4* point : {&level.endPoint, &level.startPoint, &level.backgroundPoint}) {
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ((*point)[k], 0.0);
    }
}

TEST_F(NamedLevel, BuildsItsOwnPerPixelProgramFromTheShaderFolder) {
    WorkingDirectory here(folder);
    const Level level("level1", 1);
    ASSERT_TRUE(glIsProgram(level.levelProgram));
    GLint linked = GL_FALSE;
    glGetProgramiv(level.levelProgram, GL_LINK_STATUS, &linked);
    EXPECT_EQ(linked, GL_TRUE);
    EXPECT_EQ(attachedSource(level.levelProgram, GL_VERTEX_SHADER), vertexText);
    EXPECT_EQ(attachedSource(level.levelProgram, GL_FRAGMENT_SHADER), fragmentText);

    const Level second("level2", 2);
    EXPECT_NE(second.levelProgram, level.levelProgram) << "each named level builds its own";
}

TEST_F(NamedLevel, RegistersTheContactReportWithTheSceneEachTime) {
    WorkingDirectory here(folder);
    {
        const Level bare;
        EXPECT_EQ(physicsScene->getUserContactReport(), nullptr) << "the bare level registers none";
        EXPECT_EQ(bare.levelProgram, 0u);
    }
    const NxScene* sceneBefore = physicsScene;
    {
        const Level first("level1", 1);
        EXPECT_EQ(physicsScene->getUserContactReport(), &phyReporter);
    }
    physicsScene->setUserContactReport(nullptr);
    const Level second("level2", 2);
    EXPECT_EQ(physicsScene->getUserContactReport(), &phyReporter) << "a second one registers again";
    EXPECT_EQ(physicsScene, sceneBefore) << "and creates no second world";
}

}  // namespace
