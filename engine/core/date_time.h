// A moment on the calendar, in ticks of 100 ns from the start of year 1. The default value means "never".
// Arithmetic stops at the ends of the range, years 1 and 9999, and comparisons ignore the kind.
#pragma once

#include "engine/core/time_span.h"

namespace Engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct DateTime {
    std::int64_t Ticks = 0;
    DateTimeKind Kind = DateTimeKind::Unspecified;

    DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws ArgumentOutOfRangeException for a day that the calendar does not have.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return DateTime(INT64_MAX); }
    static DateTime UnixEpoch() { return {1970, 1, 1, 0, 0, 0, DateTimeKind::Utc}; }
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    // The device's clock. Any thread may read it.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    // From now on the device's clock reads this, and moves with Time::Real(): for a host with a virtual
    // clock. MinValue() goes back to the machine's clock.
    static void SetVirtualUtcNow(DateTime now);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Engine::DayOfWeek DayOfWeek() const { return Engine::DayOfWeek((Ticks / TimeSpan::TicksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return {Ticks % TimeSpan::TicksPerDay}; }
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    DateTime AddMonths(int count) const;

    // Each takes a time of unspecified kind to be of the other kind.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    // These take a time of unspecified kind to be UTC.
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    // "2025-03-07T16:05:09.5Z", "2025/3/7 16:05" or "3/7/2025 4:05:09 PM". With a zone the result is UTC.
    static std::optional<DateTime> TryParse(std::string_view text);
    // "O" for ISO 8601, or a picture of y, M, d, H, h, m, s, f, F, t, z and K. Empty gives "3/7/2025 4:05:09
    // PM".
    std::string ToString(std::string_view format = {}) const;

    DateTime operator+(TimeSpan span) const { return DateTime(Ticks + span.Ticks, Kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {Ticks - other.Ticks}; }
    bool operator==(const DateTime& other) const { return Ticks == other.Ticks; }
    auto operator<=>(const DateTime& other) const { return Ticks <=> other.Ticks; }
};

// A clock reading together with its distance from UTC.
struct DateTimeOffset {
    Engine::DateTime DateTime;
    TimeSpan Offset;

    static DateTimeOffset From(Engine::DateTime time);
};

}  // namespace Engine
