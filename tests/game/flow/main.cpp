// The game, set up as at start-up in its real window and working directory, and then
// driven through the callbacks that GLUT would call.
#include <gtest/gtest.h>
#include <unistd.h>

#include "game/Startup.h"
#include "tests/support/SoundFixtures.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (chdir(OSTAVEL_RUN_DIR) != 0) return 1;
    // The game's sound plays into SDL's silent device, where the tests can listen to it.
    useAudioDriver("dummy");
    setUpGame(argc, argv);
    return RUN_ALL_TESTS();
}
