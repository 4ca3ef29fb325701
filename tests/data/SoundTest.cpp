// The pick-up clink is a short 16-bit WAV, the music an MP3 loop of at least 30 seconds;
// neither clips, and the music's two ends meet near silence, so the loop does not click.
// The MP3 is decoded with the encoder's own decoder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "DataSupport.h"

namespace {

// Samples of all channels are interleaved in one list, so seconds() divides by the channels and
// then by the rate: 88200 samples in 2 channels at 44100 a second last 1 second.
struct Pcm {
    int channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
    double seconds() const { return double(samples.size()) / channels / rate; }
};

// A canonical PCM WAV: finds the "fmt " and "data" chunks.
Pcm readWav(const std::string& path) {
    Pcm pcm;
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    // Little-endian: the loop starts at the highest byte, so 44 AC 00 00 becomes 0xAC44, which is
    // 44100. The cast keeps bytes from 0x80 up from sign-extending over the others.
    auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    // Chunks start behind the 12-byte RIFF header, each with a 4-byte id and a 4-byte size. A file
    // that cannot be opened gives no bytes, so the loop never runs and the result stays empty.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(&bytes[at], 4);
        const std::uint32_t size = u32(at + 4);
        if (id == "fmt ") {
            // Offsets count from the chunk's id, with the body 8 bytes on. Only the low byte of
            // the 16-bit channel and bit counts is read, enough for values up to 255.
            pcm.channels = static_cast<unsigned char>(bytes[at + 10]);
            pcm.rate = static_cast<int>(u32(at + 12));
            pcm.bits = static_cast<unsigned char>(bytes[at + 22]);
        } else if (id == "data") {
            // A size that claims more than the file holds is cut to the bytes present, and an odd
            // last byte is left out.
            const std::size_t end = std::min<std::size_t>(bytes.size(), at + 8 + size);
            for (std::size_t i = at + 8; i + 1 < end; i += 2) {
                // The shift binds tighter than the or, so the second byte is the high one: 00 80
                // gives 0x8000, stored as -32768.
                pcm.samples.push_back(
                    static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                              static_cast<unsigned char>(bytes[i + 1]) << 8));
            }
        }
        // Chunks are padded to an even length that the size does not count: a size of 5 moves on
        // by 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return pcm;
}

// Largest magnitude in the samples from "from" up to but not including "to", as a fraction of full
// scale. Widening to int first lets -32768 become 32768, a peak of exactly 1.0.
double peak(const Pcm& pcm, std::size_t from, std::size_t to) {
    int p = 0;
    for (std::size_t i = from; i < to; ++i)
        p = std::max(p, std::abs(int(pcm.samples[i])));
    return p / 32768.0;
}

}  // namespace

TEST(Sounds, TheClinkIsShortAndDoesNotClip) {
    const Pcm clink = readWav(runPath("sound/klirr.wav"));
    EXPECT_EQ(clink.bits, 16);
    ASSERT_FALSE(clink.samples.empty());
    EXPECT_LT(clink.seconds(), 1.0);
    const double loudest = peak(clink, 0, clink.samples.size());
    EXPECT_GT(loudest, 0.3);
    EXPECT_LT(loudest, 0.99);
}

TEST(Sounds, TheMusicIsALoopOfAtLeastThirtySecondsWithoutClippingOrAClickAtTheJoint) {
    // The process id keeps test programs that run at the same time from overwriting each other's
    // decoded file.
    const std::string decoded = (std::filesystem::temp_directory_path() /
                                 ("ostavel-music-" + std::to_string(::getpid()) + ".wav"))
                                    .string();
    const std::string command =
        "lame --quiet --decode '" + runPath("sound/06.mp3") + "' '" + decoded + "'";
    // A missing decoder also gives a non-zero status, so the test ends here instead of reading a
    // file that was never written.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const Pcm music = readWav(decoded);
    // The samples are in memory by now; removing the file before the checks means a failed one
    // leaves nothing behind.
    std::filesystem::remove(decoded);
    ASSERT_EQ(music.channels, 2);
    EXPECT_GE(music.seconds(), 30.0);
    EXPECT_LT(peak(music, 0, music.samples.size()), 0.99);
    EXPECT_GT(peak(music, 0, music.samples.size()), 0.3);
    // Counts samples of both channels together: 44100 * 2 / 500 gives 176.
    const std::size_t edge = static_cast<std::size_t>(music.rate) * music.channels / 500;  // 2 ms
    EXPECT_LT(peak(music, 0, edge), 0.02) << "start";
    EXPECT_LT(peak(music, music.samples.size() - edge, music.samples.size()), 0.02) << "end";
}
