// The data checks that need OpenGL share one GLUT window on the test X server.
#include <GL/glew.h>
// GLEW must come before any other OpenGL header.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(64, 64);
    glutCreateWindow("data checks");
    if (glewInit() != GLEW_OK)
        return 1;
    return RUN_ALL_TESTS();
}
