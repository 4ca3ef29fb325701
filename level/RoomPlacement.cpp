/*
 * Draws the six models around the level's origin, each lambda holding one model's transform and
 * drawPlaced keeping it from leaking into the next. OpenGL applies the last call to the vertices
 * first, so a wall is shifted along its own z, then turned upright, then moved out to its side.
 */
#include "level/RoomPlacement.h"

#include "level/Level.h"

namespace {

template <class Transform>
void drawPlaced(Model& model, const RenderSettings* settings, Transform transform) {
    glPushMatrix();
    transform();
    model.draw(settings);
    glPopMatrix();
}

}  // namespace

void placeRoom(Level& level, const RenderSettings* settings) {
    const float ex = static_cast<float>(level.backgroundPoint[0]);
    const float ey = static_cast<float>(level.backgroundPoint[1]);
    const float ez = static_cast<float>(level.backgroundPoint[2]);

    drawPlaced(level.bottomModel, settings, [&] { glTranslatef(0, -ey, 0); });
    // This stays in force for the rest of the function and after it returns, so the floor has to
    // be drawn before it.
    glUseProgram(0);
    drawPlaced(level.wallLeftModel, settings, [&] {
        glTranslatef(-ex, 0, 0);
        glRotatef(90, 1, 0, 0);
        glRotatef(-90, 0, 0, 1);
        // The model's origin goes to (0, 0, -ey), the quarter turn about x lifts that to (0, ey,
        // 0), and the first call moves it to (-ex, ey, 0).
        glTranslatef(0, 0, -ey);
    });
    drawPlaced(level.wallRightModel, settings, [&] {
        glTranslatef(ex, 0, 0);
        glRotatef(90, 1, 0, 0);
        glRotatef(90, 0, 0, 1);
        glTranslatef(0, 0, -ey);
    });
    drawPlaced(level.wallFrontModel, settings, [&] {
        glTranslatef(0, 0, -ez);
        glRotatef(90, 1, 0, 0);
        glTranslatef(0, 0, -ey);
    });
    drawPlaced(level.wallBackModel, settings, [&] {
        glTranslatef(0, 0, ez);
        glRotatef(180, 0, 0, 1);
        glRotatef(-90, 1, 0, 0);
        glTranslatef(0, 0, -ey);
    });
    drawPlaced(level.topModel, settings, [&] {
        glTranslatef(0, ey, 0);
        glRotated(180, 1, 0, 0);
    });
}
