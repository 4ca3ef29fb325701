// 16-bit PCM WAV writing for the game's sounds.
#pragma once

#include <string>
#include <vector>

struct Audio {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;  // interleaved, -1..1

    double peak() const;
    // Scales the whole sound so that its loudest sample is `level` of full scale.
    void normalise(double level);
};

// Writes the sound as a 16-bit PCM WAV file; false when the file cannot be written.
bool writeWav(const std::string& path, const Audio& audio);
