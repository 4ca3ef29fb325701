// Mouse and keyboard: the pointer steers (tilts the board while playing, orbits the
// camera while paused) and is put back to the screen centre; buttons and keys drive
// the game's state changes.
#include <GL/glew.h>
#include <GL/freeglut.h>

#include "game/Callbacks.h"
#include "game/Frame.h"
#include "game/GameLoop.h"
#include "game/GameMode.h"
#include "game/Globals.h"
#include "platform/windows/Cursor.h"

namespace {

constexpr unsigned char escapeKey = 27;
constexpr unsigned char spaceKey = 32;
constexpr int leftButton = 0;
constexpr int wheelUp = 3;
constexpr int wheelDown = 4;
// The three steps are multiplied by frameTime, so the speed of zoom, orbit and tilt follows time
// and not the number of frames.
constexpr double zoomStep = 13.6;
constexpr double orbitStep = 407.6;
constexpr double tiltStep = 81.52;

// A box 200 wide and 100 high with its edges excluded: playX = 400 accepts x between 350 and 550.
bool insidePlayArea(float x, float y) {
    return theLevel.playX - 50 < x && x < theLevel.playX + 150 && theLevel.playY - 20 < y &&
           y < theLevel.playY + 80;
}

bool insideExitArea(float x, float y) {
    return theLevel.exitX - 50 < x && x < theLevel.exitX + 150 && theLevel.exitY < y &&
           y < theLevel.exitY + 100;
}

// The release of whichever button counts, as mouse passes none on; where the two areas overlap,
// play wins.
void startScreenRelease(int x, int y) {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    if (insidePlayArea(fx, fy)) {
        requestStart();
    } else if (insideExitArea(fx, fy)) {
        quitGame();
    }
}

void zoom(int button) {
    if (button == wheelUp && camera.zoom > 0.5f) {
        camera.zoom = static_cast<float>(camera.zoom - frameTime * zoomStep);
    } else if (button == wheelDown && camera.zoom < 1.1f) {
        camera.zoom = static_cast<float>(camera.zoom + frameTime * zoomStep);
    }
    setProjection(windowWidth, windowHeight);
}

// Only the side of the centre counts, not the distance; a purely vertical move leaves the camera
// still.
void orbitCamera(int x, int centreX) {
    if (x > centreX) camera.rotate(0, static_cast<float>(-orbitStep * frameTime));
    if (x < centreX) camera.rotate(0, static_cast<float>(orbitStep * frameTime));
}

// The direction of a pointer step on one axis: +1 below/left of the centre's side
// named by `positiveWhenLess`, -1 on the other side, 0 on the centre line.
double stepTowards(int value, int centre, double step, bool positiveWhenLess) {
    if (value == centre) return 0.0;
    // With centre 500, a value of 700 gives -step when positiveWhenLess is true and +step when it
    // is false.
    return (value < centre) == positiveWhenLess ? step : -step;
}

// Tilts the board as the player sees it: the camera's yaw picks one of four quadrants, and each
// quadrant turns the pair of steps a quarter turn further. A pointer right of and below the centre
// gives sx = -d and sy = d, so tiltBoard gets (d, -d) near yaw 0 and (-d, -d) near 90.
void tiltBoardTowards(int x, int y, int centreX, int centreY) {
    const double d = frameTime * tiltStep;
    const double sx = stepTowards(x, centreX, d, true);
    const double sy = stepTowards(y, centreY, d, false);
    double yaw = camera.angleY;
    // -30 becomes 330 and so falls into the first quadrant, which spans the wrap at 360.
    if (yaw < 0) yaw += 360;

    if (yaw > 315 || yaw <= 45) {
        theLevel.tiltBoard(sy, sx);
    } else if (yaw <= 135) {
        theLevel.tiltBoard(sx, -sy);
    } else if (yaw <= 225) {
        theLevel.tiltBoard(-sy, -sx);
    } else {
        theLevel.tiltBoard(-sx, sy);
    }
}

// A pointer exactly at the centre is ignored because passiveMotion's own SetCursorPos can raise
// such an event, which must not steer.
bool motionIgnored(int x, int y, int centreX, int centreY) {
    return !firstFrameDrawn || gameState == StartScreen || (x == centreX && y == centreY) ||
           !(framesPerSecond > 0) || gameState == LevelComplete;
}

}  // namespace

void keyboard(unsigned char key, int, int) {
    if (key == escapeKey) {
        if (gameState == StartScreen) quitGame();
        escapeToStart();
    } else if (key == spaceKey) {
        toggleGameState();
    } else if (key == 'F' || key == 'f') {
        // Unlike F2, this key writes no notification text.
        renderSettings.showFps = flipped(renderSettings.showFps);
        glutPostRedisplay();
    } else if ((key == 'S' || key == 's') && gameState != StartScreen) {
        skipToNextLevel();
    }
}

void mouse(int button, int state, int x, int y) {
    if (gameState == StartScreen) {
        if (state == GLUT_UP) startScreenRelease(x, y);
    } else {
        if (button == leftButton && state == GLUT_UP) leftButtonReleased();
        // The button state is not tested here, so a wheel event zooms on its press and on its
        // release alike.
        if (gameState == Paused && (button == wheelUp || button == wheelDown)) zoom(button);
    }
    glutPostRedisplay();
}

void passiveMotion(int x, int y) {
    const int centreX = windowWidth / 2;
    const int centreY = windowHeight / 2;
    if (motionIgnored(x, y, centreX, centreY)) return;

    if (gameState == Paused) {
        orbitCamera(x, centreX);
    } else {
        tiltBoardTowards(x, y, centreX, centreY);
    }
    SetCursorPos(centreX, centreY);
}
