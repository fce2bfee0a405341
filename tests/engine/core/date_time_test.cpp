/*
 * Pins down the calendar arithmetic, text forms and local time conversion of DateTime, with fixed
 * values on both sides. The last test sets the time zone for the whole process.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace Engine {
namespace {

TEST(DateTime, FollowsTheCalendar) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks, 0);
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
    // The day is cut to the month's length, 29 in a leap year.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2025, 3, 7).DayOfWeek(), DayOfWeek::Friday);
    // Results beyond either end stop at the limit instead of wrapping.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1741363509123).ToUnixMilliseconds(), 1741363509123);
}

TEST(DateTime, ReadsAndWritesTexts) {
    // An offset is converted to UTC, so 01:00 at +09:00 becomes 16:00 the day before, while a text
    // without a zone gets no Z.
    const std::pair<const char*, const char*> cases[] = {
        {"2025-03-07T16:05:09.1234567Z", "2025-03-07T16:05:09.1234567Z"},
        {"2025-03-07T01:00:00.5+09:00", "2025-03-06T16:00:00.5000000Z"},
        {"2025-03-07 6:05", "2025-03-07T06:05:00.0000000"},
        {"3/7/2025 12:05:09 AM", "2025-03-07T00:05:09.0000000"},
        {"2025/3/7", "2025-03-07T00:00:00.0000000"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DateTime::TryParse(text).value().ToString("O"), expected);
    for (const char* text : {"", "-", "2025-02-30", "2025-03-07T24:00", "2025-03-07 x", "2025-03-07T"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    EXPECT_EQ(DateTime(2025, 3, 7, 16, 5, 9).ToString(), "3/7/2025 4:05:09 PM");
    EXPECT_EQ(TimeSpan::TryParse("-1.02:03:04.5").value().ToString(), "-1.02:03:04.5000000");
}

TEST(DateTime, ConvertsAcrossAClockChange) {
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
    // Clocks go forward at 07:00 UTC that day, so 07:30 UTC is already summer time: 03:30 at
    // -04:00.
    const DateTime utc(2025, 3, 9, 7, 30, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToLocalTime().ToString("HH:mmK"), "03:30-04:00");
    EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc);
    EXPECT_EQ(DateTimeOffset::From(utc.ToLocalTime()).Offset, TimeSpan::FromHours(-4));
}

}  // namespace
}  // namespace Engine
