// The level tests run with a real OpenGL context: a small GLUT window on the X server
// of the test run (Mesa), with GLEW initialised, as the game has it when it loads.
#include <GL/glew.h>
// GLEW before any other GL header.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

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

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new GlWindow);
    return RUN_ALL_TESTS();
}
