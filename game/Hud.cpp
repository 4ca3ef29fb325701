/*
 * Draws the text overlay on top of the current frame. drawHud saves both matrices, switches to
 * pixel coordinates and shows either the loading line alone or the banner, clock, lives, frame
 * rate and notification in turn. The helpers hold no state of their own: they read the global game
 * state and fonts at each call.
 */
#include "game/Hud.h"

#include <GL/glew.h>

#include "game/Globals.h"
#include "platform/windows/Clock.h"

namespace {

constexpr double notificationSeconds = 5.0;
constexpr float livesLineOffset = 30.0f;

void setMaterial(const BitmapFont& font) {
    const float colour[4] = {font.colour[0], font.colour[1], font.colour[2], 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, colour);
}

// y runs downwards under beginOrtho, so a positive yOffset moves the text down the window.
void rasterAt(BitmapFont& font, float yOffset = 0.0f) {
    glRasterPos2f(font.anchor(0, ""), font.anchor(1, "") + yOffset);
}

// 7 gives "07" and 12 gives "12"; a number of three digits is not cut.
std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

void drawBanner() {
    setMaterial(pauseFont);
    const char* banner = nullptr;
    if (gameState == Paused) banner = "PAUSE";
    if (gameState == LevelComplete) {
        setMaterial(pauseFont);
        banner = "YOU WIN";
    }
    if (gameState == GameOver) banner = "GAME OVER";
    // In a state without a banner nothing is positioned or printed.
    if (banner == nullptr) return;
    rasterAt(pauseFont);
    pauseFont.printf(banner);
}

void drawClockAndLives() {
    setMaterial(timeFont);
    rasterAt(timeFont);
    timeFont.printf("%s", formatClock(clockHours, clockMinutes, clockSeconds).c_str());
    rasterAt(timeFont, livesLineOffset);
    fpsFont.printf("Leben: %i", 3 - livesLost);
}

void drawFrameRate() {
    if (renderSettings.showFps != 1 || gameState == LevelComplete) return;
    setMaterial(fpsFont);
    rasterAt(fpsFont);
    fpsFont.printf(" %7.2f fps", framesPerSecond);
}

void drawNotification() {
    const double age = secondsBetween(notificationTime, timeGetTime());
    // The line goes once its age reaches 5 seconds, except on a completed level, where it stays
    // whatever its age.
    if (!(age < notificationSeconds) && gameState != LevelComplete) return;
    setMaterial(notificationFont);
    if (gameState == LevelComplete) notificationText = levelCompleteText(currentLevel);
    rasterAt(notificationFont);
    notificationFont.print(notificationText.c_str());
}

}  // namespace

std::string formatClock(int hours, int minutes, int seconds) {
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

std::string levelCompleteText(int completedLevel) {
    // Level 1 leads on to "Level 2"; from 2 upwards the text leads back to the start screen.
    if (completedLevel < 2) {
        return ">> linke Maustaste druecken um Level " + std::to_string(completedLevel + 1) +
               " zu starten";
    }
    return ">> linke Maustaste druecken um zum Startbildschirm zurueck zu gelangen";
}

void beginOrtho() {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluOrtho2D(0, windowWidth, 0, windowHeight);
    // The flip works on y as y - height, then negated: in a window 600 high, y = 30 becomes -570
    // and then 570 from the bottom, which is 30 below the top.
    glScalef(1, -1, 1);
    glTranslatef(0, static_cast<float>(-windowHeight), 0);
    glMatrixMode(GL_MODELVIEW);
}

void drawHud() {
    // The modelview matrix must be current on entry, or this push and the last pop would act on
    // another stack.
    glPushMatrix();
    beginOrtho();
    glLoadIdentity();
    if (levelLoadPending) {
        setMaterial(pauseFont);
        rasterAt(pauseFont);
        pauseFont.printf("loading");
    } else {
        drawBanner();
        drawClockAndLives();
        drawFrameRate();
        drawNotification();
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}
