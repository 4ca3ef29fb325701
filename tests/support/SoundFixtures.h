// Test helpers for sound: tone files written on the spot, the audio driver to use, and
// the mixed output captured as the device would play it.
#pragma once

#include <atomic>
#include <string>

// A new empty folder of this test process (test programs run side by side); the
// caller removes it with removeScratchFolder.
std::string makeScratchFolder(const std::string& name);
void removeScratchFolder(const std::string& folder);

// A 440 Hz sine tone, mono, 16 bits at 44100 Hz, whose samples peak near amplitude.
void writeToneWav(const std::string& path, double seconds, int amplitude);
// The same tone encoded as MP3 (with the lame encoder).
void writeToneMp3(const std::string& path, double seconds, int amplitude);

// Chooses SDL's audio driver for the next opening of the sound device.
void useAudioDriver(const char* name);

// Taps the mixer's final output while the sound device is open.
class MixCapture {
  public:
    MixCapture();
    ~MixCapture();
    MixCapture(const MixCapture&) = delete;
    MixCapture& operator=(const MixCapture&) = delete;

    // The loudest sample among the next milliseconds of mixed sound (0 means silence).
    // It waits for that much sound to be mixed, not for that much wall time: on a busy
    // machine the audio thread falls behind the clock.
    int loudestDuring(int milliseconds);

  private:
    static void takeMix(void* capture, unsigned char* stream, int length);
    int framesPerSecond_ = 0;
    int bytesPerFrame_ = 0;
    std::atomic<int> loudest_{0};
    std::atomic<long long> mixedFrames_{0};
};
