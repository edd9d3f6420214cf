/*
 * Turns numbers and tick counts into short display strings. FormatNumber prints small values
 * almost as they are and cuts larger ones to a mantissa and a suffix from GroupSuffix; the time
 * formats share one split into days, hours, minutes and seconds. The decimal separator is a single
 * setting for the whole program, swapped in as the last step of both number helpers.
 */
#include "foundation/FormatUtil.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace {

std::string g_separator = ".";

// Rounds half to even at d decimals, in double precision, as the display rules want.
double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Ties go to the even digit under the default rounding mode: 0.125 at two decimals is 12.5,
    // then 12, then 0.12.
    return std::nearbyint(value * scale) / scale;
}

// The shortest text that reads back as the same single-precision number.
std::string ShortestFloat(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("0");
    // to_chars writes '.' whatever the locale, so the separator is put in by hand.
    if (auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, g_separator);
    return text;
}

// Up to n decimals with trailing zeros dropped, like the pattern "0.##".
std::string UpToDecimals(double value, int n) {
    std::string text = fmt::format("{:.{}f}", value, n);
    // Without this test a whole number would lose its own zeros, and "100" would become "1".
    if (n > 0) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    // Swapped only after the trimming, which looks for a '.'.
    if (auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, g_separator);
    return text;
}

constexpr int64_t kTicksPerSecond = 10'000'000;

struct Span {
    int64_t days, hours, minutes, seconds;
};

// The sign is dropped and a part of a second is cut off. 93,784 seconds give 1 day, 2 hours, 3
// minutes and 4 seconds.
Span Split(int64_t ticks) {
    const int64_t total = std::llabs(ticks / kTicksPerSecond);
    return {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
}

}  // namespace

const std::map<int, std::string>& FormatUtil::units() {
    // Keys must run from 0 without gaps, because GroupSuffix takes the table's size as the first
    // group with a two-letter suffix.
    static const std::map<int, std::string> table = {{0, ""}, {1, "K"}, {2, "M"}, {3, "B"}, {4, "T"}};
    return table;
}

void FormatUtil::SetDecimalSeparator(std::string separator) { g_separator = std::move(separator); }

std::string FormatUtil::GroupSuffix(int group) {
    if (group < static_cast<int>(units().size())) return units().at(group);
    // Group 5 has index 0 and gives "aa"; group 31 has index 26 and gives "ba". The group must not
    // be negative, or the lookup above throws.
    const int index = group - static_cast<int>(units().size());
    return {static_cast<char>(charA + index / 26), static_cast<char>(charA + index % 26)};
}

std::string FormatUtil::FormatNumber(double value, int threholdDigit) {
    if (value < 0 || std::isnan(value)) return "0";
    if (value < std::pow(10.0, threholdDigit)) {
        const double rounded = RoundHalfEven(value, value < 1000 ? 2 : 0);
        return ShortestFloat(static_cast<float>(rounded));
    }
    // Infinity has no group and would keep the search below from ending; the largest double stands
    // in and prints as "179dt".
    if (std::isinf(value)) value = std::numeric_limits<double>::max();
    int group = static_cast<int>(std::log(value) / std::log(1000.0));
    // The logarithms can land a hair below a whole group; the group is the one whose base fits.
    while (std::pow(1000.0, group + 1) <= value) ++group;
    while (group > 0 && std::pow(1000.0, group) > value) --group;
    const double mantissa = value / std::pow(1000.0, group);
    // Three digits in all: 1.23, 12.3 or 123.
    const int decimals = mantissa >= 100 ? 0 : mantissa >= 10 ? 1 : 2;
    const double scale = std::pow(10.0, decimals);
    // Cut, not rounded, so that 999,999 reads "999K" and not "1000K".
    const double truncated = std::floor(mantissa * scale) / scale;
    return UpToDecimals(truncated, decimals) + GroupSuffix(group);
}

std::string FormatUtil::ColorText(std::string_view origin, std::string_view colorCode) {
    std::string text = "<color=#";
    text += colorCode;
    text += '>';
    text += origin;
    text += "</color>";
    return text;
}

std::string FormatUtil::FormatPercentValue(float value) {
    // Four decimals of the fraction are two of the percentage. The second rounding clears the
    // noise of the float multiplication: 0.12344 becomes 0.1234, then "12.34%".
    const double fraction = RoundHalfEven(value, 4);
    const float percent = static_cast<float>(fraction) * 100.0f;
    return ShortestFloat(static_cast<float>(RoundHalfEven(percent, 2))) + "%";
}

std::string FormatUtil::SimpleTimeFormat(int64_t spanTicks) {
    const Span s = Split(spanTicks);
    if (spanTicks >= 86400 * kTicksPerSecond) return fmt::format("{}d:{}h", s.days, s.hours);
    if (spanTicks >= 3600 * kTicksPerSecond) return fmt::format("{}h:{}m", s.hours, s.minutes);
    // A negative span shows its size; minutes here can pass 59 only for a negative hour or more.
    return fmt::format("{:02}:{:02}", s.days * 1440 + s.hours * 60 + s.minutes, s.seconds);
}

std::string FormatUtil::FullTimeFormat(int64_t spanTicks) {
    const Span s = Split(spanTicks);
    if (spanTicks >= 86400 * kTicksPerSecond)
        return fmt::format("{}d:{}h:{}m:{}s", s.days, s.hours, s.minutes, s.seconds);
    if (spanTicks >= 3600 * kTicksPerSecond) return fmt::format("{}h:{}m:{}s", s.hours, s.minutes, s.seconds);
    if (spanTicks >= 60 * kTicksPerSecond) return fmt::format("{}m:{}s", s.minutes, s.seconds);
    return fmt::format("{}s", s.seconds);
}
