/*
 * Makes tone files for the sound tests and measures what the mixer puts out. One sample generator
 * feeds the WAV writer, and the MP3 writer encodes such a WAV. MixCapture hooks into the mixer:
 * the audio thread adds up frames and keeps the peak in atomics, while the test thread resets the
 * peak and waits for the frame count to advance. The driver is chosen before the device opens, and
 * a capture is made after.
 */
#include "tests/support/SoundFixtures.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

constexpr int sampleRate = 44100;
constexpr double toneFrequency = 440.0;

// Value sets the number of bytes written, so callers name it explicitly. As 32 bits, 44100
// (0xAC44) is written as 44 AC 00 00.
template <typename Value>
void writeLittleEndian(std::ofstream& file, Value value) {
    for (std::size_t byte = 0; byte < sizeof(Value); ++byte) {
        file.put(static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * byte)) & 0xFF));
    }
}

std::vector<std::int16_t> toneSamples(double seconds, int amplitude) {
    // Fractions of a sample are dropped; 0.1 s gives 4410 samples.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2.0 * M_PI * toneFrequency * static_cast<double>(i) / sampleRate;
        // The amplitude must fit 16 bits, so at most 32767.
        samples[i] = static_cast<std::int16_t>(amplitude * std::sin(phase));
    }
    return samples;
}

}  // namespace

std::string makeScratchFolder(const std::string& name) {
    // The process number keeps programs running side by side apart, and the closing slash lets
    // callers append file names directly.
    const std::string folder = ::testing::TempDir() + name + "_" + std::to_string(getpid()) + "/";
    // Process numbers come round again, so a folder left by an earlier run may have this name.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void removeScratchFolder(const std::string& folder) {
    std::filesystem::remove_all(folder);
}

void writeToneWav(const std::string& path, double seconds, int amplitude) {
    const std::vector<std::int16_t> samples = toneSamples(seconds, amplitude);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream file(path, std::ios::binary);
    file << "RIFF";
    // Counts the bytes after this field: 36 of headers plus the samples. For 0.1 s that is 36 +
    // 8820 = 8856.
    writeLittleEndian<std::uint32_t>(file, 36 + dataBytes);
    file << "WAVEfmt ";
    writeLittleEndian<std::uint32_t>(file, 16);              // format block size
    writeLittleEndian<std::uint16_t>(file, 1);               // PCM
    writeLittleEndian<std::uint16_t>(file, 1);               // mono
    writeLittleEndian<std::uint32_t>(file, sampleRate);      // frames per second
    writeLittleEndian<std::uint32_t>(file, sampleRate * 2);  // bytes per second
    writeLittleEndian<std::uint16_t>(file, 2);               // bytes per frame
    writeLittleEndian<std::uint16_t>(file, 16);              // bits per sample
    file << "data";
    writeLittleEndian<std::uint32_t>(file, dataBytes);
    for (const std::int16_t sample : samples)
        writeLittleEndian<std::uint16_t>(file, sample);
    ASSERT_TRUE(file.good()) << path;
}

void writeToneMp3(const std::string& path, double seconds, int amplitude) {
    const std::string wavPath = path + ".wav";
    writeToneWav(wavPath, seconds, amplitude);
    // The shell runs this, so lame must be on the search path; the single quotes allow spaces in
    // the path but no single quote.
    const std::string command = "lame --quiet '" + wavPath + "' '" + path + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::remove(wavPath.c_str());
}

void useAudioDriver(const char* name) {
    setenv("SDL_AUDIODRIVER", name, 1);
}

MixCapture::MixCapture() {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    EXPECT_EQ(format, AUDIO_S16SYS) << "the capture reads 16-bit samples";
    framesPerSecond_ = frequency;
    bytesPerFrame_ = 2 * channels;
    // Registered last, because takeMix() may run on the audio thread at once and needs
    // bytesPerFrame_.
    Mix_SetPostMix(&MixCapture::takeMix, this);
}

MixCapture::~MixCapture() {
    Mix_SetPostMix(nullptr, nullptr);
}

int MixCapture::loudestDuring(int milliseconds) {
    loudest_ = 0;
    // At 44100 frames per second, 150 ms is a target 6615 frames ahead. The mixer delivers whole
    // blocks, so the reading may cover a little more.
    const long long until =
        mixedFrames_ + static_cast<long long>(milliseconds) * framesPerSecond_ / 1000;
    // Only a device that stopped mixing altogether waits this long.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (mixedFrames_ < until && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GE(mixedFrames_, until) << "the mixer stopped mixing";
    return loudest_;
}

// Runs on the audio thread for each mixed block. The length is in bytes, so half of it is the
// number of samples over all channels.
void MixCapture::takeMix(void* capture, unsigned char* stream, int length) {
    auto* self = static_cast<MixCapture*>(capture);
    auto& loudest = self->loudest_;
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    for (int i = 0; i < length / 2; ++i) {
        // Widened to int first, since the positive value of -32768 does not fit 16 bits.
        const int level = std::abs(static_cast<int>(samples[i]));
        if (level > loudest)
            loudest = level;
    }
    // Raised after the peak is stored, so when the waiting test sees these frames their peak is
    // already counted.
    if (self->bytesPerFrame_ > 0)
        self->mixedFrames_ += length / self->bytesPerFrame_;
}
