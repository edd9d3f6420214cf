/*
 * Converts between samples and the bytes of a WAV file, building each number byte by byte in
 * little-endian order so that the host's own order does not matter. EncodeWav writes a fixed
 * 44-byte header and then the samples; DecodeWav walks the chunks until it meets the data, and
 * ReadWav feeds it a whole file.
 */
#include "bake/sound/Wav.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace bake {

namespace {

void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}
void Put16(std::string& out, uint16_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}
uint32_t Get32(const std::string& s, std::size_t at) {
    uint32_t v = 0;
    // The cast to uint8_t stops a byte above 0x7f from being sign-extended over the others. The
    // caller makes sure four bytes are there.
    for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(s[at + i]);
    return v;
}
uint16_t Get16(const std::string& s, std::size_t at) { return uint16_t(uint8_t(s[at]) | (uint8_t(s[at + 1]) << 8)); }

}  // namespace

int16_t ToSample(double value) {
    // 1.0 becomes 32767 and -1.0 becomes -32767.
    const double scaled = std::round(value * 32767.0);
    if (scaled > 32767) return 32767;
    if (scaled < -32768) return -32768;
    return int16_t(scaled);
}

std::string EncodeWav(const Pcm& pcm) {
    const uint32_t dataBytes = uint32_t(pcm.samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, uint16_t(pcm.channels));
    Put32(out, uint32_t(pcm.sampleRate));
    Put32(out, uint32_t(pcm.sampleRate * pcm.channels * 2));
    Put16(out, uint16_t(pcm.channels * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (int16_t s : pcm.samples) Put16(out, uint16_t(s));
    return out;
}

std::optional<Pcm> DecodeWav(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
    Pcm pcm;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = Get32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) {
            // Some writers leave the data size open; take what is there.
            if (id != "data") return std::nullopt;
        }
        if (id == "fmt ") {
            // With 16 bytes present, the reads up to body + 15 stay inside the data.
            if (size < 16) return std::nullopt;
            const uint16_t format = Get16(bytes, body);
            pcm.channels = Get16(bytes, body + 2);
            pcm.sampleRate = int(Get32(bytes, body + 4));
            const uint16_t bits = Get16(bytes, body + 14);
            // 0xFFFE is the extensible header; its sub-format is PCM for the writers we read.
            if ((format != 1 && format != 0xFFFE) || bits != 16 || pcm.channels < 1) return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            // Samples mean nothing without the channel count and rate, so the format must come
            // first.
            if (!haveFormat) return std::nullopt;
            // Halving drops an odd last byte; a stated size far too big with 1000 bytes left gives
            // 500 samples.
            const std::size_t avail = std::min(size, bytes.size() - body) / 2;
            pcm.samples.resize(avail);
            for (std::size_t i = 0; i < avail; ++i) pcm.samples[i] = int16_t(Get16(bytes, body + 2 * i));
            return pcm;
        }
        // Chunks start at even offsets, so a 5-byte body takes up 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<Pcm> ReadWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return DecodeWav(s.str());
}

}  // namespace bake
