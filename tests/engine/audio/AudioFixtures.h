#pragma once
// What the audio tests share: a scratch folder and measurements of samples.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audiotest {

// A fresh folder under the system's temporary folder, removed when the test ends.
struct TempDir {
    std::filesystem::path path;
    explicit TempDir(const std::string& name) {
        path = std::filesystem::temp_directory_path() / ("tilvaro-" + name + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    void Write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::create_directories((path / relative).parent_path());
        std::ofstream(path / relative, std::ios::binary) << bytes;
    }
};

// The checked-in content folder.
inline std::filesystem::path ContentDir() {
    return std::filesystem::path(TILVARO_TEST_DATA).parent_path().parent_path() / "content";
}

// Root mean square of a stretch of one channel, in full-scale units.
inline double Rms(const std::vector<int16_t>& s, std::size_t from, std::size_t to, int channels = 1) {
    double sum = 0;
    std::size_t n = 0;
    for (std::size_t i = from * channels; i < to * channels && i < s.size(); i += channels, ++n)
        sum += (s[i] / 32767.0) * (s[i] / 32767.0);
    return n ? std::sqrt(sum / double(n)) : 0;
}

inline int Peak(const std::vector<int16_t>& s) {
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
    return peak;
}

// Frequency from the rate of upward zero crossings of one channel.
inline double Frequency(const std::vector<int16_t>& s, std::size_t from, std::size_t to, int rate) {
    int crossings = 0;
    std::size_t first = 0, last = 0;
    for (std::size_t i = from + 1; i < to && i < s.size(); ++i)
        if (s[i - 1] < 0 && s[i] >= 0) {
            if (!crossings) first = i;
            last = i;
            ++crossings;
        }
    return crossings > 1 ? (crossings - 1) * double(rate) / double(last - first) : 0;
}

}  // namespace audiotest
