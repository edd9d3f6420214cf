/*
 * Compares the formatter's exact output with tables of edge values for compact numbers, time
 * spans, percentages and colour tags.
 */
#include <gtest/gtest.h>

#include "foundation/FormatUtil.h"

namespace {

// Below 1000 values round to two decimals, so 999.995 gives a plain 1000. From 1000 on, extra
// digits are cut: 9999 is 9.99K, not 10K. After T come letter pairs, one per factor of 1000, with
// ba following az.
TEST(FormatUtilTest, CompactNumbersKeepThreeDigitsAndNeverRoundUpAboveTheThreshold) {
    const std::pair<double, const char*> cases[] = {
        {-5, "0"},           {0.015, "0.02"},   {0.125, "0.12"},   {7, "7"},           {12.345, "12.34"},
        {999.994, "999.99"}, {999.995, "1000"}, {1000, "1K"},      {1234, "1.23K"},    {9999, "9.99K"},
        {12345, "12.3K"},    {99999, "99.9K"},  {123456, "123K"},  {999999, "999K"},   {1e6, "1M"},
        {1234567, "1.23M"},  {2.5e9, "2.5B"},   {1.5e12, "1.5T"},  {999.9e12, "999T"}, {1e15, "1aa"},
        {2.5e15, "2.5aa"},   {1e18, "1ab"},     {3.3e21, "3.3ac"}, {1e90, "1az"},      {1e93, "1ba"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(FormatUtil::FormatNumber(value, 3), text) << value;
}

TEST(FormatUtilTest, TimeSpansInBothForms) {
    // Spans are passed in ticks, ten million to a second.
    constexpr int64_t s = 10'000'000;
    EXPECT_EQ(FormatUtil::SimpleTimeFormat(3600 * s), "1h:0m");
    EXPECT_EQ(FormatUtil::SimpleTimeFormat(86400 * s), "1d:0h");
    // The simple form keeps the two largest units, so the 59 seconds vanish; under an hour it
    // reads minutes:seconds and ignores the sign.
    EXPECT_EQ(FormatUtil::SimpleTimeFormat((2 * 86400 + 5 * 3600 + 59) * s), "2d:5h");
    EXPECT_EQ(FormatUtil::SimpleTimeFormat((59 * 60 + 59) * s), "59:59");
    EXPECT_EQ(FormatUtil::SimpleTimeFormat(90 * s), "01:30");
    EXPECT_EQ(FormatUtil::SimpleTimeFormat(0), "00:00");
    EXPECT_EQ(FormatUtil::SimpleTimeFormat(-90 * s), "01:30");
    EXPECT_EQ(FormatUtil::FullTimeFormat(60 * s), "1m:0s");
    // The full form starts at the largest unit present and keeps the zeros below it.
    EXPECT_EQ(FormatUtil::FullTimeFormat(3600 * s), "1h:0m:0s");
    EXPECT_EQ(FormatUtil::FullTimeFormat(86400 * s), "1d:0h:0m:0s");
    EXPECT_EQ(FormatUtil::FullTimeFormat((3600 + 125) * s), "1h:2m:5s");
    EXPECT_EQ(FormatUtil::FullTimeFormat(45 * s), "45s");
}

TEST(FormatUtilTest, PercentAndColour) {
    EXPECT_EQ(FormatUtil::FormatPercentValue(0.5f), "50%");
    EXPECT_EQ(FormatUtil::FormatPercentValue(0.0125f), "1.25%");
    EXPECT_EQ(FormatUtil::FormatPercentValue(0.12345f), "12.35%");
    EXPECT_EQ(FormatUtil::ColorText("123", "D93D3D"), "<color=#D93D3D>123</color>");
}

}  // namespace
