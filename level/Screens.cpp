// The start and help screens: one flat model stretched over the window. The caller has
// set up window pixels with the origin at the top left and y pointing down.
#include "level/Level.h"

void Level::drawScreen(const RenderSettings* settings, int width, int height) {
    glTranslatef(static_cast<float>(width / 2), static_cast<float>(height / 2), 0);
    glScalef(static_cast<float>(width * 0.125), static_cast<float>(height * 0.1675), 0);
    glRotatef(-90, 1, 0, 0);
    Model& screen = settings->helpScreen == 1 ? helpModel : startModel;
    screen.draw(settings);
}
