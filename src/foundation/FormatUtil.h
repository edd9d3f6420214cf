#pragma once
// Where numbers and time spans become display text: the compact number with a thousands suffix
// shown on every bar, price and reward, colour tags, percentages and two forms of time span.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class FormatUtil {
public:
    static constexpr int charA = 97;
    static constexpr int totalDigit = 3;
    static const std::map<int, std::string>& units();

    // At most three significant digits and a suffix (K, M, B, T, then aa, ab, ...). The last shown
    // digit never rounds up above the threshold: 1,999 is 1.99K.
    static std::string FormatNumber(double value, int threholdDigit = totalDigit);
    // origin inside a colour tag; colorCode is six hex digits without '#'.
    static std::string ColorText(std::string_view origin, std::string_view colorCode);
    static std::string FormatPercentValue(float value);
    // Countdown form: 2d:5h, 1h:0m, 01:30.
    static std::string SimpleTimeFormat(int64_t spanTicks);
    // Long form: 1d:0h:0m:0s, 1h:2m:5s, 1m:0s, 45s.
    static std::string FullTimeFormat(int64_t spanTicks);

    // The number culture's decimal separator; "." unless the language says otherwise.
    static void SetDecimalSeparator(std::string separator);

    // The suffix of group g (0: none, 1: K, ... 5: aa).
    static std::string GroupSuffix(int group);
};
