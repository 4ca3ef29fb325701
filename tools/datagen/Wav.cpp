/*
 * Measures and rescales sounds held as floats, and writes them as RIFF files with a 44-byte header
 * before the samples. Every numeric field and sample goes through put(), which emits the low byte
 * first whatever the host's byte order.
 */
#include "tools/datagen/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

double Audio::peak() const {
    double p = 0;
    for (float s : samples)
        p = std::max(p, double(std::fabs(s)));
    return p;
}

void Audio::normalise(double level) {
    const double p = peak();
    // An empty or silent sound stays as it is; its zero peak cannot be a divisor.
    if (p <= 0)
        return;
    for (float& s : samples)
        s = static_cast<float>(s * level / p);
}

namespace {

void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

bool writeWav(const std::string& path, const Audio& audio) {
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out the file's first 8 bytes: 100 mono samples are 200 data bytes and
    // give 236 here.
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, static_cast<std::uint32_t>(audio.channels), 2);
    put(out, static_cast<std::uint32_t>(audio.sampleRate), 4);
    put(out, static_cast<std::uint32_t>(audio.sampleRate * audio.channels * 2), 4);
    put(out, static_cast<std::uint32_t>(audio.channels * 2), 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (float s : audio.samples) {
        // Clamping comes before the conversion so that an overshoot cannot wrap: 1.5 is written as
        // 32767, and the lowest value written is -32767.
        const long v = std::lround(std::clamp(double(s), -1.0, 1.0) * 32767.0);
        put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xffff, 2);
    }
    return static_cast<bool>(out);
}
