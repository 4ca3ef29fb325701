// The music and the pick-up sound at the game's events, heard in the mixed output.
#include <gtest/gtest.h>

#include "GameDriver.h"
#include "engine/ParticleSystem.h"
#include "tests/support/SoundFixtures.h"

namespace {

using namespace game_test;

// Measures how loud the mixed output gets after start-up, Play, Escape and a pick-up, and compares
// it with two limits set far apart: a peak of 500 would pass neither check.
constexpr int audible = 2000;
constexpr int silent = 50;

TEST(SoundEvents, MusicPlaysFromStartUpStopsOnPlayAndReturnsOnEscape) {
    MixCapture capture;
    EXPECT_GT(capture.loudestDuring(300), audible) << "the music starts with the game";

    clickPlayAndLoad();
    EXPECT_LT(capture.loudestDuring(300), silent) << "Play stops the music";

    keyboard(27, 0, 0);
    EXPECT_EQ(gameState, StartScreen);
    EXPECT_GT(capture.loudestDuring(300), audible) << "Escape brings the music back";
}

TEST(SoundEvents, APickUpSoundsAndBurstsAtTheArtefact) {
    MixCapture capture;
    clickPlayAndLoad();
    // The music has to be gone before the pick-up, or it could pass for the clink in the last
    // check.
    ASSERT_LT(capture.loudestDuring(200), silent);
    const int artefactsBefore = theLevel.artefactCount;

    markTouched("Artefakt0");
    idle();
    EXPECT_EQ(theLevel.artefactCount, artefactsBefore - 1);
    EXPECT_EQ(particleSystem->liveCount, 200) << "the burst of 200 particles";
    EXPECT_GT(capture.loudestDuring(300), audible) << "the clink is heard";
}

}  // namespace
