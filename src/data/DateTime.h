#pragma once
// A local date and time as the game stores it: ticks of 100 ns since 0001-01-01 00:00, proleptic
// Gregorian calendar, no time zone. The rules count game days across midnights, so the calendar
// fields, midnight and a plain day number are here in one place.
#include <chrono>
#include <cstdint>
#include <string>

// A length of time in the same ticks.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

class DateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    // From calendar fields; out-of-range fields are the caller's mistake.
    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    constexpr int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;  // 1 to 12
    int Day() const;    // 1 to 31
    int Hour() const { return static_cast<int>(TimeOfDayTicks() / kTicksPerHour); }
    int Minute() const { return static_cast<int>(TimeOfDayTicks() / kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(TimeOfDayTicks() / kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(TimeOfDayTicks() / 10'000 % 1000); }
    int DayOfWeek() const;  // 0 Sunday to 6 Saturday

    // Midnight that starts this day.
    DateTime Date() const { return DateTime(DayNumber() * kTicksPerDay); }
    // Whole days since 0001-01-01: two times are on the same calendar day when these agree.
    int64_t DayNumber() const { return FloorDiv(ticks_, kTicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan(TimeOfDayTicks()); }

    // "MM/dd/yyyy".
    std::string DateText() const;
    // "yyyy-MM-dd HH:mm:ss", for logs.
    std::string Text() const;

    DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.count()); }
    DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.count()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
    int64_t TimeOfDayTicks() const { return ticks_ - DayNumber() * kTicksPerDay; }

    int64_t ticks_ = 0;
};
