// The sound layer on SDL's dummy audio device: what the game plays must really sound,
// loop, stop, and land on the channel the game asks for.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/sound/SoundSystem.h"
#include "tests/support/SoundFixtures.h"

namespace {

// With single tones near 12000 and 3000, the accepted ranges of expectLevelOf() do not overlap, so
// a level identifies the sound as well as its presence.
constexpr int loud = 12000;
constexpr int quiet = 3000;
constexpr int listenMs = 150;
// Three times the 0.1 s of the short tones: after this wait only a looping one can still be heard.
constexpr int longerThanShortTone = 300;

class OpenSoundSystem : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder = makeScratchFolder("sound_layer");
        // Short tones are for sounds that must have ended; a sound that must still be
        // heard after the test's next steps is long or looping.
        writeToneWav(folder + "short_loud.wav", 0.1, loud);
        writeToneWav(folder + "short_quiet.wav", 0.1, quiet);
        writeToneWav(folder + "long_loud.wav", 1.0, loud);
        writeToneMp3(folder + "long_loud.mp3", 1.0, loud);
    }

    static void TearDownTestSuite() { removeScratchFolder(folder); }

    void SetUp() override {
        // The driver has to be chosen before init() opens the device.
        useAudioDriver("dummy");
        ASSERT_EQ(FMOD_System_Create(&system), FMOD_OK);
        ASSERT_EQ(system->init(32, FMOD_INIT_NORMAL, nullptr), FMOD_OK);
        // Made after init(), because its constructor reads the output format of the open mixer.
        capture = std::make_unique<MixCapture>();
    }

    void TearDown() override {
        // Unhooks the capture while the sound system still exists; the other order could leave the
        // mixer calling a capture with no device behind it.
        capture.reset();
        delete system;
    }

    // A failed load is recorded but does not end the test, so a caller that cannot go on without
    // the sound has to check the pointer itself.
    FMOD::Sound* load(const std::string& file, FMOD_MODE mode = FMOD_SOFTWARE) {
        FMOD::Sound* sound = nullptr;
        EXPECT_EQ(system->createSound((folder + file).c_str(), mode, nullptr, &sound), FMOD_OK)
            << file;
        return sound;
    }

    // The handle goes both ways: playSound() reads it as the channel to take over for
    // FMOD_CHANNEL_REUSE and writes the new play's handle into it. Here it is a copy, so the
    // caller's old handle stays unchanged and can be tested afterwards.
    FMOD::Channel* play(FMOD_CHANNELINDEX index, FMOD::Sound* sound,
                        FMOD::Channel* handle = nullptr) {
        EXPECT_EQ(system->playSound(index, sound, false, &handle), FMOD_OK);
        // Every play through this helper must succeed; tests of failing plays call playSound()
        // themselves.
        EXPECT_NE(handle, nullptr);
        return handle;
    }

    static int channelsPlaying() { return Mix_Playing(-1); }

    static std::string folder;
    FMOD::System* system = nullptr;
    std::unique_ptr<MixCapture> capture;
};

std::string OpenSoundSystem::folder;

// A level near the tone's own peak: the sound was mixed at full volume and alone.
void expectLevelOf(int level, int amplitude, const char* what) {
    // For the quiet tone the level must lie between 2400 and 3600, for the loud one between 9600
    // and 14400, both ends excluded.
    EXPECT_GT(level, amplitude * 8 / 10) << what;
    EXPECT_LT(level, amplitude * 12 / 10) << what;
}

TEST_F(OpenSoundSystem, PlayedSoundsOfBothFormatsReallySound) {
    for (const char* file : {"long_loud.wav", "long_loud.mp3"}) {
        FMOD::Sound* sound = load(file);
        ASSERT_NE(sound, nullptr) << file;
        FMOD::Channel* channel = play(FMOD_CHANNEL_FREE, sound);
        expectLevelOf(capture->loudestDuring(listenMs), loud, file);
        // Without this stop the WAV tone, 1 s long, would be mixed with the MP3 tone and could
        // push the second level over its upper bound.
        channel->stop();
    }
}

TEST_F(OpenSoundSystem, LoopModeDecidesWhetherASoundKeepsPlaying) {
    struct Case {
        const char* name;
        FMOD_MODE createMode;
        // Empty means that setMode() is not called and the mode given at loading decides alone.
        std::optional<FMOD_MODE> laterMode;  // given to setMode after loading
        bool keepsPlaying;
    };
    const Case cases[] = {
        {"played once by default", FMOD_SOFTWARE, std::nullopt, false},
        {"looping set after loading", FMOD_SOFTWARE, FMOD_LOOP_NORMAL, true},
        {"looping given when loading", FMOD_SOFTWARE | FMOD_LOOP_NORMAL, std::nullopt, true},
        {"looping switched off again", FMOD_SOFTWARE | FMOD_LOOP_NORMAL, FMOD_LOOP_OFF, false},
    };
    for (const Case& c : cases) {
        FMOD::Sound* sound = load("short_quiet.wav", c.createMode);
        if (c.laterMode) {
            EXPECT_EQ(sound->setMode(*c.laterMode), FMOD_OK) << c.name;
        }
        FMOD::Channel* channel = play(FMOD_CHANNEL_FREE, sound);
        // Lets 300 ms pass unread, so the 0.1 s tone has ended unless it loops. The next 150 ms
        // then give either the tone's level or exactly 0.
        capture->loudestDuring(longerThanShortTone);
        const int level = capture->loudestDuring(listenMs);
        if (c.keepsPlaying) {
            expectLevelOf(level, quiet, c.name);
            // Checks that the handle of a looping sound is still valid, and silences it so that it
            // does not mix into the next case.
            EXPECT_EQ(channel->stop(), FMOD_OK) << c.name;
        } else {
            EXPECT_EQ(level, 0) << c.name;
            EXPECT_EQ(channel->stop(), FMOD_ERR_INVALID_HANDLE) << c.name << ": sound ended";
        }
    }
}

TEST_F(OpenSoundSystem, StopSilencesItsChannelOnce) {
    // Looping makes the silence below the work of stop(): played once, the 0.1 s tone would end by
    // itself during the measurement.
    FMOD::Sound* music = load("short_quiet.wav", FMOD_LOOP_NORMAL);
    FMOD::Channel* channel = play(FMOD_CHANNEL_FREE, music);
    EXPECT_EQ(channel->stop(), FMOD_OK);
    EXPECT_EQ(capture->loudestDuring(listenMs), 0);
    EXPECT_EQ(channelsPlaying(), 0);
    // The first stop used up the handle, so a second one reports an error and does not succeed
    // quietly.
    EXPECT_EQ(channel->stop(), FMOD_ERR_INVALID_HANDLE);
}

TEST_F(OpenSoundSystem, FreeChannelPlaysBesideWhatPlays) {
    FMOD::Sound* music = load("short_quiet.wav", FMOD_LOOP_NORMAL);
    FMOD::Sound* clink = load("long_loud.wav");
    FMOD::Channel* musicChannel = play(FMOD_CHANNEL_FREE, music);
    // The music's valid handle is passed in although a free channel is asked for: the index must
    // decide, and the handle must not draw the clink onto the music's channel.
    FMOD::Channel* clinkChannel = play(FMOD_CHANNEL_FREE, clink, musicChannel);
    EXPECT_NE(clinkChannel, musicChannel);
    EXPECT_EQ(channelsPlaying(), 2);
    // The loud tone's samples reach at most 12000 by themselves, so a higher level needs the
    // music's share on top, up to 15000 together.
    EXPECT_GT(capture->loudestDuring(listenMs), loud) << "both sounds mixed together";
    EXPECT_EQ(musicChannel->stop(), FMOD_OK) << "the first play is untouched";
}

TEST_F(OpenSoundSystem, ReuseOfAValidHandleTakesItsChannel) {
    // The clink loops too, so it can only fall silent because its channel was taken, not because
    // it ran out.
    FMOD::Sound* clink = load("short_loud.wav", FMOD_LOOP_NORMAL);
    FMOD::Sound* music = load("short_quiet.wav", FMOD_LOOP_NORMAL);
    FMOD::Channel* clinkChannel = play(FMOD_CHANNEL_FREE, clink);
    FMOD::Channel* musicChannel = play(FMOD_CHANNEL_REUSE, music, clinkChannel);

    EXPECT_EQ(channelsPlaying(), 1);
    expectLevelOf(capture->loudestDuring(listenMs), quiet, "only the music sounds");
    // The old handle must not reach the new play on the same channel: the stop fails, and the
    // count that follows shows the music still playing.
    EXPECT_EQ(clinkChannel->stop(), FMOD_ERR_INVALID_HANDLE) << "its channel plays the music";
    EXPECT_EQ(channelsPlaying(), 1);
    EXPECT_EQ(musicChannel->stop(), FMOD_OK);
    EXPECT_EQ(capture->loudestDuring(listenMs), 0);
}

TEST_F(OpenSoundSystem, ReuseOfAStaleOrNullHandleTakesAFreeChannel) {
    struct Case {
        const char* name;
        // Receives the handle of a running clink and returns when that play is over, either
        // stopped at once or ended after the 300 ms wait.
        std::function<void(FMOD::Channel*)> makeStale;
    };
    const Case cases[] = {
        {"stopped", [](FMOD::Channel* channel) { channel->stop(); }},
        {"ended",
         [](FMOD::Channel*) {
             std::this_thread::sleep_for(std::chrono::milliseconds(longerThanShortTone));
         }},
    };
    FMOD::Sound* shortClink = load("short_loud.wav");
    FMOD::Sound* music = load("short_quiet.wav", FMOD_LOOP_NORMAL);
    for (const Case& c : cases) {
        FMOD::Channel* stale = play(FMOD_CHANNEL_FREE, shortClink);
        c.makeStale(stale);
        // The freed channel is the first free one, so the next play takes it over.
        FMOD::Channel* other = play(FMOD_CHANNEL_FREE, music);
        // If the stale handle still led to its old channel, this play would replace the other one
        // and the count would be 1, not 2.
        FMOD::Channel* reused = play(FMOD_CHANNEL_REUSE, music, stale);
        EXPECT_EQ(channelsPlaying(), 2) << c.name;
        // Besides checking both handles, these stops leave no channel playing, so the next case
        // and the null-handle check start from zero.
        EXPECT_EQ(other->stop(), FMOD_OK) << c.name << ": the other play is untouched";
        EXPECT_EQ(reused->stop(), FMOD_OK) << c.name;
    }
    play(FMOD_CHANNEL_REUSE, music, nullptr);
    EXPECT_EQ(channelsPlaying(), 1) << "a null handle";
}

TEST_F(OpenSoundSystem, FailedCallsGiveNullHandlesAndNoSound) {
    const std::string notASound = folder + "not_a_sound.wav";
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before createSound() reads it.
    std::ofstream(notASound) << "no sound in here\n";
    // Named like sounds but no regular files: a FIFO without a writer must not block.
    const std::string fifo = folder + "fifo.wav";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string directory = folder + "directory.mp3";
    ASSERT_EQ(mkdir(directory.c_str(), 0700), 0);
    struct Case {
        const char* name;
        std::string path;
        FMOD_RESULT result;
    };
    const Case cases[] = {
        {"missing file", folder + "no_such_file.wav", FMOD_ERR_FILE_NOTFOUND},
        {"file that is no sound", notASound, FMOD_ERR_FILE_BAD},
        {"FIFO", fifo, FMOD_ERR_FILE_NOTFOUND},
        {"directory", directory, FMOD_ERR_FILE_NOTFOUND},
    };
    FMOD::Sound* music = load("short_quiet.wav", FMOD_LOOP_NORMAL);
    for (const Case& c : cases) {
        // Starts as a valid sound, so the null check below proves that the failed call cleared the
        // pointer and did not merely leave it alone.
        FMOD::Sound* sound = music;
        EXPECT_EQ(system->createSound(c.path.c_str(), FMOD_SOFTWARE, nullptr, &sound), c.result)
            << c.name;
        EXPECT_EQ(sound, nullptr) << c.name;
        FMOD::Channel* channel = play(FMOD_CHANNEL_FREE, music);
        // Channel holds the handle of the playing music, and reuse would take that channel. The
        // null sound must be refused before anything is halted, and the handle must come back
        // null.
        EXPECT_EQ(system->playSound(FMOD_CHANNEL_REUSE, sound, false, &channel),
                  FMOD_ERR_INVALID_PARAM)
            << c.name;
        EXPECT_EQ(channel, nullptr) << c.name << ": the failed play used no channel";
        EXPECT_EQ(channelsPlaying(), 1) << c.name << ": the playing music is left alone";
        // The handle was cleared by the failed play, so the music is stopped through the mixer to
        // let the next case count from zero.
        Mix_HaltChannel(-1);
    }
}

TEST_F(OpenSoundSystem, LeavesTheTerminationSignalToTheGame) {
    struct sigaction action {};
    // With a null new action sigaction only reports the current one. SDL can install its own
    // SIGTERM handler when it starts, and the fixture has started the sound by now.
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << "SIGTERM must still end the game";
}

}  // namespace
