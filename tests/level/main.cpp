// The level tests run with a real OpenGL context: a small GLUT window on the X server
// of the test run (Mesa), with GLEW initialised, as the game has it when it loads.
#include <GL/glew.h>
// GLEW before any other GL header.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include "TempFiles.h"

namespace {

class GlWindow : public ::testing::Environment {
public:
    void SetUp() override {
        int argc = 1;
        char name[] = "test_level";
        char* argv[] = {name, nullptr};
        glutInit(&argc, argv);
        glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH | GLUT_STENCIL);
        glutInitWindowSize(windowSize, windowSize);
        glutCreateWindow("test_level");
        ASSERT_EQ(glewInit(), static_cast<GLenum>(GLEW_OK));
    }

    static constexpr int windowSize = 256;
};

// The fixture files of this test process go when it ends.
class TempFolders : public ::testing::Environment {
public:
    void TearDown() override { fs::remove_all(processFolder()); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new GlWindow);
    ::testing::AddGlobalTestEnvironment(new TempFolders);
    return RUN_ALL_TESTS();
}
