// Drawing the level for one render pass. The depth pass (secondPass false) starts the
// physics step of the frame, which the steps of the pointer motions since the last
// frame join; both passes fetch its results at their end.
//
// The board, and the gate, exit and props standing on it, are drawn in the pose of the
// first floor "GroundPlane1"; a level without floors draws them untilted. The ball is
// drawn in both passes at the pose read in the depth pass; without a ball that pose
// stays what it was.
#include "level/Level.h"
#include "level/RoomPlacement.h"
#include "physics/PhysicsWorld.h"
#include "platform/physics_sdk/NxPhysics.h"

namespace {

using PoseMatrix = std::array<GLfloat, 16>;

// The ball's matrix from the last depth pass; zero until the first one.
PoseMatrix ballPose{};

constexpr PoseMatrix identityMatrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The actor's global pose as the column-major matrix that glMultMatrixf takes.
PoseMatrix poseMatrix(NxActor* actor) {
    const NxMat34 pose = actor->getGlobalPose();
    PoseMatrix m{};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row)
            m[4 * column + row] = pose.M(row, column);
    }
    m[12] = pose.t.x;
    m[13] = pose.t.y;
    m[14] = pose.t.z;
    m[15] = 1;
    return m;
}

void drawModel(Model& model, GLuint list, const RenderSettings* settings) {
    if (settings->displayLists == 1) {
        glCallList(list);
    } else {
        model.draw(settings);
    }
}

// In level 2 the mill and its wheel stand in the gate's place; elsewhere the gate.
void drawGateVisual(Level& level, const RenderSettings* settings) {
    if (level.levelNo == 2) {
        drawModel(level.propA, level.propAList, settings);
        glTranslatef(2.3f, 4.5f, 0);
        glRotated(level.propSpin, 1, 0, 0);
        drawModel(level.propB, level.propBList, settings);
    } else {
        drawModel(level.blockerModel, level.blockerList, settings);
    }
}

// One drawn pass of the gate rising, spinning and shrinking away.
void drawVanishingGate(Level& level, const RenderSettings* settings) {
    glPushMatrix();
    glTranslatef(0, static_cast<float>(level.gateShrinkLift), 0);
    glRotated(level.gateShrinkAngle, 0, 1, 0);
    const float scale = static_cast<float>(level.gateShrinkScale);
    glScalef(scale, scale, scale);
    drawGateVisual(level, settings);
    level.gateShrinkLift += 0.01;
    level.gateShrinkScale -= 0.002;
    level.gateShrinkAngle += 10;
    if (level.gateShrinkAngle > 360)
        level.gateShrinkAngle = 0;
    glPopMatrix();
}

void drawGateSection(Level& level, const RenderSettings* settings) {
    const KFbxVector4& end = level.endPoint;
    glPushMatrix();
    if (level.levelNo == 2)
        glTranslatef(0, -2, 0);
    if (level.artefactCount > 0) {
        glTranslatef(static_cast<float>(end[0]), static_cast<float>(end[1] + 0.5),
                     static_cast<float>(end[2]));
        drawGateVisual(level, settings);
    } else {
        glTranslatef(static_cast<float>(end[0]), static_cast<float>(end[1]),
                     static_cast<float>(end[2]));
        drawModel(level.exitModel, level.exitList, settings);
        if (level.gateShrinkScale > 0)
            drawVanishingGate(level, settings);
    }
    glPopMatrix();
}

// Level 1's table and its spinning, swinging parasol at the board's origin.
void drawBoardProps(Level& level, const RenderSettings* settings) {
    glPushMatrix();
    if (level.levelNo == 1) {
        drawModel(level.propA, level.propAList, settings);
        glTranslated(0, 2, 0);
        glRotated(level.propSpin, 0, 1, 0);
        glRotated(level.propSwing, 0, 0, 1);
        glDisable(GL_CULL_FACE);
        drawModel(level.propB, level.propBList, settings);
        glEnable(GL_CULL_FACE);
    }
    glPopMatrix();
}

void drawRoom(Level& level, const RenderSettings* settings) {
    glDisable(GL_LIGHTING);
    if (settings->wireframe == 0) {
        if (settings->displayLists == 1) {
            glCallList(level.roomList);
        } else {
            placeRoom(level, settings);
        }
    }
    glEnable(GL_LIGHTING);
}

void drawArtefacts(Level& level, const PoseMatrix& board, const RenderSettings* settings) {
    int i = 0;
    for (auto artefact = level.artefacts.begin();
         i < level.artefactCount && artefact != level.artefacts.end(); ++artefact, ++i) {
        glPushMatrix();
        glMultMatrixf(board.data());
        glTranslatef(static_cast<float>((*artefact)[0]),
                     static_cast<float>((*artefact)[1] + level.phase),
                     static_cast<float>((*artefact)[2]));
        drawModel(level.artefactModel, level.artefactList, settings);
        glPopMatrix();
    }
}

void drawBall(Level& level, const RenderSettings* settings, bool secondPass) {
    NxActor* ball = level.findActor("Sphere");
    glPushMatrix();
    glTranslatef(0, -1.5f, 0);
    if (!secondPass && ball)
        ballPose = poseMatrix(ball);
    glMultMatrixf(ballPose.data());
    drawModel(level.sphereModel, level.sphereList, settings);
    glPopMatrix();
}

}  // namespace

void Level::render(const RenderSettings* settings, bool secondPass) {
    if (!physicsScene)
        return;
    if (!secondPass)
        physicsScene->simulate(2.0f * timeStep);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    NxActor* firstFloor = findActor("GroundPlane1");
    const PoseMatrix board = firstFloor ? poseMatrix(firstFloor) : identityMatrix;
    glPushMatrix();
    glMultMatrixf(board.data());
    drawModel(mapModel, mapList, settings);
    drawGateSection(*this, settings);
    drawBoardProps(*this, settings);
    glPopMatrix();

    drawRoom(*this, settings);
    glUseProgram(levelProgram);
    drawArtefacts(*this, board, settings);
    drawBall(*this, settings, secondPass);

    physicsScene->flushStream();
    physicsScene->fetchResults(NX_RIGID_BODY_FINISHED, true);
}
