#include "level/Level.h"

#include "engine/Exception.h"
#include "engine/Shader.h"
#include "physics/PhysicsWorld.h"

Level::Level() {
    initPhysics();
}

Level::Level(const char* name, int number) {
    initShaders();
    initPhysics();
    registerContactReport();
    levelName = name;
    levelNo = number;
    propSwing = 44.0;
    gateShrinkScale = 1.0;
    gateShrinkLift = 0.5;
}

Level::~Level() = default;

Level& Level::operator=(const Level& other) = default;

GLuint Level::createProgram(const char* path, bool vertex) {
    return ::createProgram(path, vertex);
}

GLuint Level::addShader(const char* path, bool vertex, GLuint program) {
    return ::addShader(path, vertex, program);
}

// A named level needs the GL context: it initialises GLEW once more and builds its own
// per-pixel program for the artefacts and the ball.
void Level::initShaders() {
    glewStatus = glewInit();
    if (glewStatus != GLEW_OK) {
        throw Exception(reinterpret_cast<const char*>(glewGetErrorString(glewStatus)));
    }
    levelProgram = createProgram("./Shader/PerPixelShader.vert", true);
    levelProgram = addShader("./Shader/PerPixelShader.frag", false, levelProgram);
}
