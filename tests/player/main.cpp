// The automated player: the real game in its real window, played as a player plays it,
// through the callbacks GLUT calls. It clicks Play on the start screen, wins level 1
// and level 2, clicks back to the start screen and clicks Exit, which ends the program
// with exit code 0. Any other end is a failure (exit code 1).
//
//   test_player_session <output folder> [--expect-game-mode]
//
// The output folder receives the summary (times, lives, pick-ups per level) and a
// picture of each level's "YOU WIN". With --expect-game-mode the GLUT game mode must
// be active with a window of 1280 x 800; otherwise the window must cover the display,
// whatever its size, and the game must see a screen of the configured size.
#include <GL/glew.h>  // before any other GL header

#include <GL/freeglut.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "game/GameMode.h"
#include "game/Globals.h"
#include "game/Startup.h"
#include "tests/player/GameSession.h"
#include "tests/player/LevelRun.h"
#include "tests/player/Screenshot.h"

namespace {

constexpr int kLevels = 2;
constexpr double kSecondsPerLevel = 400;
constexpr double kSecondsForScreens = 30;
constexpr int kGameModeWidth = 1280;
constexpr int kGameModeHeight = 800;

class Summary {
public:
    explicit Summary(const std::string& folder) : file_(folder + "/summary.txt") {}

    void line(const std::string& text) {
        std::cout << text << std::endl;
        file_ << text << std::endl;
    }
    [[noreturn]] void fail(const std::string& reason) {
        line("FAIL: " + reason);
        std::exit(1);
    }

private:
    std::ofstream file_;
};

std::string describe(const LevelReport& report) {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(1);
    text << "level " << report.level << ": " << (report.won ? "won" : "not won") << " in "
         << report.gameClock << " on the game clock, " << report.wallSeconds << " s wall time; "
         << "lives lost " << report.livesLost << " of 3; pick-ups " << report.pickups.pickups
         << " of " << report.artefacts << " (particle bursts " << report.pickups.bursts
         << ", sound calls " << report.pickups.sounds << "); " << report.frames << " frames, "
         << report.motions << " pointer motions, last frame time ";
    text.precision(4);
    text << report.frameTime << " s";
    return text.str();
}

std::string sizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

void checkDisplay(Summary& summary, bool expectGameMode) {
    const int width = glutGet(GLUT_WINDOW_WIDTH);
    const int height = glutGet(GLUT_WINDOW_HEIGHT);
    const bool gameMode = glutGameModeGet(GLUT_GAME_MODE_ACTIVE) != 0;
    summary.line(std::string("display: ") + (gameMode ? "game mode" : "full-screen window") + ", " +
                 sizeText(width, height) + "; the game's screen " +
                 sizeText(windowWidth, windowHeight));
    if (expectGameMode && !gameMode)
        summary.fail("the game mode is not active");
    const int wantedWidth = expectGameMode ? kGameModeWidth : glutGet(GLUT_SCREEN_WIDTH);
    const int wantedHeight = expectGameMode ? kGameModeHeight : glutGet(GLUT_SCREEN_HEIGHT);
    if (width != wantedWidth || height != wantedHeight)
        summary.fail("the window is not " + sizeText(wantedWidth, wantedHeight));
    const GameModeConfig config = readGameModeConfig();
    if (windowWidth != config.width.pixels || windowHeight != config.height.pixels)
        summary.fail("the game's screen is not " +
                     sizeText(config.width.pixels, config.height.pixels));
}

void playBothLevels(GameSession& session, Summary& summary, const std::string& folder) {
    for (int level = 1; level <= kLevels; ++level) {
        const LevelReport report = playLevel(session, kSecondsPerLevel);
        summary.line(describe(report));
        if (!report.won)
            summary.fail("level " + std::to_string(level) + ": " + report.failure);
        // A burst needs room in the particle system; the sound is played at every one.
        if (report.pickups.sounds != report.pickups.pickups)
            summary.fail("level " + std::to_string(level) + ": pick-ups without their sound");
        session.frame();  // the "YOU WIN" frame is on the screen
        const std::string picture = folder + "/level" + std::to_string(level) + "-you-win.png";
        if (!saveScreenshot(picture, glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT)))
            summary.fail("no picture of level " + std::to_string(level) + "'s YOU WIN");
        summary.line("picture: " + picture);
        session.click(centreX(), centreY());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " <output folder> [--expect-game-mode]" << std::endl;
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    const std::string folder = std::filesystem::canonical(argv[1]).string();
    const bool expectGameMode = argc > 2 && std::string(argv[2]) == "--expect-game-mode";
    if (chdir(OSTAVEL_RUN_DIR) != 0) {
        std::cerr << "cannot enter " << OSTAVEL_RUN_DIR << std::endl;
        return 1;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the test servers have no sound card

    int glutArgc = 1;
    char* glutArgv[] = {argv[0], nullptr};
    setUpGame(glutArgc, glutArgv);
    Summary summary(folder);
    GameSession session;
    session.waitForTicks(2);  // the start screen is drawn and the frame time measured
    checkDisplay(summary, expectGameMode);

    session.click(static_cast<int>(theLevel.playX) + 50, static_cast<int>(theLevel.playY) + 30);
    playBothLevels(session, summary, folder);
    if (!session.waitUntil([] { return gameState == StartScreen; }, kSecondsForScreens))
        summary.fail("the last level's click did not lead back to the start screen");
    session.frame();
    summary.line("back on the start screen; clicking Exit");

    session.click(static_cast<int>(theLevel.exitX) + 50, static_cast<int>(theLevel.exitY) + 50);
    summary.fail("a click on Exit did not end the game");
}
