#pragma once
// Reading and writing 16-bit PCM WAV files: the format the bake step hands to the game, and the
// one the music renderer reads back.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bake {

struct Pcm {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;  // interleaved
    std::size_t Frames() const { return channels ? samples.size() / channels : 0; }
};

// The file's bytes, so that callers can compare or write them.
std::string EncodeWav(const Pcm& pcm);
// Nothing when the data is not 16-bit PCM WAV.
std::optional<Pcm> DecodeWav(const std::string& bytes);
std::optional<Pcm> ReadWav(const std::filesystem::path& path);

// Floats in [-1, 1] to 16-bit, rounded and clamped.
int16_t ToSample(double value);

}  // namespace bake
