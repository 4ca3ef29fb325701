// Without a sound device the game runs on silently: every call still answers, and one
// console line says that the sound is off.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/sound/SoundSystem.h"
#include "tests/support/SoundFixtures.h"

namespace {

TEST(SoundOff, EveryCallAnswersWithoutSoundAfterOneLine) {
    const std::string folder = makeScratchFolder("sound_off");
    const std::string wav = folder + "tone.wav";
    // A proper tone file, so the error from createSound() below comes from the missing device and
    // not from the file.
    writeToneWav(wav, 0.1, 1000);
    // SDL has no driver of this name, so opening the device fails on any machine.
    useAudioDriver("no-such-driver");
    FMOD::System* system = nullptr;
    ASSERT_EQ(FMOD_System_Create(&system), FMOD_OK);
    ASSERT_NE(system, nullptr);

    ::testing::internal::CaptureStderr();
    // Init fails, but the system object stays usable for the calls below and still has to be
    // deleted.
    EXPECT_EQ(system->init(32, FMOD_INIT_NORMAL, nullptr), FMOD_ERR_OUTPUT_INIT);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    // Searching backwards from position 0 can only match at the start, so this tests the line's
    // beginning.
    EXPECT_EQ(printed.rfind("sound off", 0), 0u) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "SDL's audio is left shut down";

    FMOD::Sound* sound = nullptr;
    EXPECT_EQ(system->createSound(wav.c_str(), FMOD_SOFTWARE, nullptr, &sound),
              FMOD_ERR_OUTPUT_INIT);
    EXPECT_EQ(sound, nullptr);
    // The null sound would be an invalid parameter with a device; without one, the missing output
    // must be reported first.
    for (const FMOD_CHANNELINDEX index : {FMOD_CHANNEL_FREE, FMOD_CHANNEL_REUSE}) {
        FMOD::Channel* channel = nullptr;
        EXPECT_EQ(system->playSound(index, sound, false, &channel), FMOD_ERR_OUTPUT_INIT);
        EXPECT_EQ(channel, nullptr);
    }
    delete system;
    removeScratchFolder(folder);
}

}  // namespace
