/*
 * Converts between the tick count and calendar fields through the day-based calendar of
 * std::chrono, shifting by the fixed distance between the two epochs. The date getters each redo
 * that conversion from the day number, and both text forms are built from the getters.
 */
#include "data/DateTime.h"

#include <fmt/format.h>

namespace {
// Days from 0001-01-01 to 1970-01-01, where the standard calendar counts from.
constexpr int64_t kDaysToUnixEpoch = 719'162;

std::chrono::year_month_day Civil(int64_t dayNumber) {
    // Day number 719162 becomes day 0 of the chrono calendar, 1970-01-01; smaller numbers go
    // negative and give earlier dates.
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{dayNumber - kDaysToUnixEpoch}}};
}
}  // namespace

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    // The reverse shift: 1970-01-02 is chrono day 1, so day number 719163.
    const int64_t days = std::chrono::sys_days{ymd}.time_since_epoch().count() + kDaysToUnixEpoch;
    return DateTime(days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond);
}

int DateTime::Year() const { return static_cast<int>(Civil(DayNumber()).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(DayNumber()).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(DayNumber()).day())); }

int DateTime::DayOfWeek() const {
    const std::chrono::weekday wd{std::chrono::sys_days{std::chrono::days{DayNumber() - kDaysToUnixEpoch}}};
    // c_encoding counts from Sunday as 0; 1970-01-01, a Thursday, gives 4.
    return static_cast<int>(wd.c_encoding());
}

std::string DateTime::DateText() const { return fmt::format("{:02}/{:02}/{:04}", Month(), Day(), Year()); }

std::string DateTime::Text() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}
