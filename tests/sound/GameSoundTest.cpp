// The game's sound events: the music from start-up, stopped by Play and started again on
// the way back to the start screen, and the clink of every pick-up.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Callbacks.h"
#include "game/Sound.h"
#include "tests/support/SoundFixtures.h"

namespace {

// The two tones are a factor of four apart, so one measured peak tells which of them sounded:
// expectLevelOf() accepts 2401 to 3599 for the music and 9601 to 14399 for the clink.
constexpr int musicLevel = 3000;
constexpr int clinkLevel = 12000;
constexpr int listenMs = 150;
// Twice the 0.2 s of the music file, so music that does not loop has ended by then.
constexpr int longerThanMusic = 400;

// Compared with the whole of stdout, so the wording and the order of initSound()'s lines are both
// fixed by it.
const char* const initSoundLines =
    "loading sound...\n"
    "create and initialise sound system...\n"
    "create sound...\n"
    "play sound...\n";

// A level near the tone's own peak: that sound was mixed at full volume and alone.
void expectLevelOf(int level, int amplitude, const char* what) {
    // Multiplying before dividing matters in integers: 8 / 10 on its own would be 0 and let
    // silence through.
    EXPECT_GT(level, amplitude * 8 / 10) << what;
    EXPECT_LT(level, amplitude * 12 / 10) << what;
}

// Runs the game's sound from a working directory that holds the two sound files (or,
// for the tests that ask for it, from one that holds none).
class GameSound : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Made once for all tests of the suite, as the tests only read the files. The returned
        // path ends in a slash, so names can be appended directly.
        withFiles = makeScratchFolder("game_sound");
        withoutFiles = makeScratchFolder("game_without_sound");
        std::filesystem::create_directory(withFiles + "sound");
        // The music is short so that looping shows quickly, while the clink is long enough to be
        // still playing when a test counts channels.
        writeToneMp3(withFiles + "sound/06.mp3", 0.2, musicLevel);
        writeToneWav(withFiles + "sound/klirr.wav", 1.0, clinkLevel);
    }

    static void TearDownTestSuite() {
        removeScratchFolder(withFiles);
        removeScratchFolder(withoutFiles);
    }

    void SetUp() override {
        ASSERT_NE(getcwd(startFolder, sizeof startFolder), nullptr);
        ASSERT_EQ(chdir(withFiles.c_str()), 0);
        // SDL reads the driver's name when the device is opened, so this has to come before
        // initSound().
        useAudioDriver("dummy");
    }

    void TearDown() override {
        // This also runs after a body that has called shutDown() itself; resetting an empty
        // pointer and deleting null do nothing.
        shutDown();
        EXPECT_EQ(chdir(startFolder), 0);
    }

    // Start-up's sound step, with the output tapped from then on.
    void startUp() {
        // The device must be open before the capture is made, because MixCapture asks the mixer
        // for its output format.
        initSound();
        capture = std::make_unique<MixCapture>();
    }

    // What the end of the process does for the game, so that the next start-up is fresh.
    void shutDown() {
        // The capture goes first, so that the mixer no longer calls into it when the sound system
        // is deleted.
        capture.reset();
        delete soundSystem;
        // These globals outlive a test. Left as they are, they would satisfy the next test's
        // non-null checks whatever initSound() did.
        soundSystem = nullptr;
        musicSound = nullptr;
        soundChannel = nullptr;
        pickupSound = nullptr;
    }

    static std::string withFiles;
    static std::string withoutFiles;
    char startFolder[PATH_MAX] = {};
    std::unique_ptr<MixCapture> capture;
};

std::string GameSound::withFiles;
std::string GameSound::withoutFiles;

TEST_F(GameSound, StartUpPrintsItsStepsAndTheMusicLoops) {
    ::testing::internal::CaptureStdout();
    startUp();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), initSoundLines);
    EXPECT_NE(musicSound, nullptr);
    EXPECT_NE(pickupSound, nullptr);
    EXPECT_NE(soundChannel, nullptr);
    // The result is dropped on purpose: this only lets 400 ms of sound go by, so that the next
    // reading hears music only if it loops.
    capture->loudestDuring(longerThanMusic);
    expectLevelOf(capture->loudestDuring(listenMs), musicLevel, "music after its own length");
}

TEST_F(GameSound, PlayStopsTheMusicAndEscapeStartsItAgain) {
    startUp();
    stopSoundChannel();
    EXPECT_EQ(capture->loudestDuring(listenMs), 0) << "silence during play";
    restartMusicOnSoundChannel();
    capture->loudestDuring(longerThanMusic);
    expectLevelOf(capture->loudestDuring(listenMs), musicLevel, "music again, looping");
    // With -1 Mix_Playing counts all channels; one means that the restart did not add a second
    // copy of the music.
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(GameSound, APickUpClinksOnAFreeChannelAndTakesTheHandle) {
    startUp();
    stopSoundChannel();
    // The music's channel is free again by now, yet the clink must get a handle of its own,
    // different from this one.
    const FMOD::Channel* musicChannel = soundChannel;
    playPickupSound();
    EXPECT_NE(soundChannel, musicChannel);
    expectLevelOf(capture->loudestDuring(listenMs), clinkLevel, "the clink sounded");

    const FMOD::Channel* firstClink = soundChannel;
    playPickupSound();
    // The first clink lasts 1 s and only 150 ms have been measured, so it is still playing beside
    // the second.
    EXPECT_EQ(Mix_Playing(-1), 2) << "both clinks play together";
    EXPECT_NE(soundChannel, firstClink) << "the handle refers to the newer clink";
}

TEST_F(GameSound, BackToTheStartScreenWhileAClinkPlays) {
    struct Case {
        const char* name;
        void (*startMusic)();
        int channelsPlaying;
    };
    const Case cases[] = {
        {"Escape takes the clink's channel", restartMusicOnSoundChannel, 1},
        {"after a game over the music plays beside the clink", startMusicOnFreeChannel, 2},
    };
    startUp();
    for (const Case& c : cases) {
        // Clears the start-up music, so that exactly one clink plays when the case starts its
        // music: taking over its channel leaves 1, a free channel makes 2.
        stopSoundChannel();
        playPickupSound();
        c.startMusic();
        EXPECT_EQ(Mix_Playing(-1), c.channelsPlaying) << c.name;
        // Halts all channels, not just the one the game has a handle for, so the next case counts
        // from zero.
        Mix_HaltChannel(-1);
    }
}

TEST_F(GameSound, WithoutSoundDeviceOrFilesTheGameGoesOnSilently) {
    struct Case {
        const char* name;
        const char* driver;
        bool filesPresent;
        int errorLines;
    };
    const Case cases[] = {
        {"no sound device", "no-such-driver", true, 1},
        {"no sound files", "dummy", false, 0},
    };
    for (const Case& c : cases) {
        useAudioDriver(c.driver);
        ASSERT_EQ(chdir((c.filesPresent ? withFiles : withoutFiles).c_str()), 0);
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        // Called directly and not through startUp(), since a MixCapture expects 16-bit output and
        // would record a failure with no device open.
        initSound();
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), initSoundLines) << c.name;
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), c.errorLines) << errors;
        EXPECT_EQ(musicSound, nullptr) << c.name;
        EXPECT_EQ(pickupSound, nullptr) << c.name;
        playPickupSound();
        stopSoundChannel();
        restartMusicOnSoundChannel();
        startMusicOnFreeChannel();
        EXPECT_EQ(soundChannel, nullptr) << c.name << ": nothing was played";
        shutDown();
    }
}

}  // namespace
