/*
 * Holds the global lighting values until apply() sends them; the setters make no GL call.
 */
#include "engine/LightModel.h"

#include <GL/glew.h>

void LightModel::setFlags(bool viewerIsLocal, bool bothSides, bool third) {
    localViewer = viewerIsLocal;
    twoSided = bothSides;
    thirdFlag = third;
}

void LightModel::setAmbient(float r, float g, float b, float a) {
    ambient = {r, g, b, a};
}

void LightModel::apply() const {
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient.data());
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, localViewer ? 1 : 0);
    // Two-sided lighting lights back faces with the reversed normal.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, twoSided ? 1 : 0);
    glEnable(GL_LIGHTING);
}
