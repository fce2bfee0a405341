/*
 * Converts between ticks of 100 nanoseconds, calendar dates, Unix time and local time. Ticks count
 * from the start of year 1, and results pass through the constructor that clamps them, so
 * arithmetic stops at the ends of the range. The current time comes from the machine's clock or,
 * once a virtual time is set, from an origin plus the real time elapsed.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>

#include "engine/core/errors.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;

// Both count from 1 January of year 1: the first up to 1 January 1970, the second to the end of
// year 9999.
constexpr std::int64_t DaysBeforeEpoch = 719'162, DaysInRange = 3'652'059;
constexpr std::int64_t EpochTicks = DaysBeforeEpoch * TimeSpan::TicksPerDay;

// The virtual clock's reading at real time 0; 0 while the machine's clock is in use.
std::atomic<std::int64_t> virtualOrigin = 0;

chrono::year_month_day CalendarDay(const DateTime& time) {
    return chrono::sys_days(chrono::days(time.Ticks / TimeSpan::TicksPerDay - DaysBeforeEpoch));
}

std::int64_t TicksAtMidnight(chrono::year_month_day day) {
    return EpochTicks + chrono::sys_days(day).time_since_epoch().count() * TimeSpan::TicksPerDay;
}

DateTime FromUnixUnits(std::int64_t count, std::int64_t ticksPerUnit) {
    // Clamping before the multiplication keeps it from overflowing. For seconds the limit is
    // 315,537,897,600, which makes about 3.2e18 ticks and still fits 64 bits with the epoch added.
    const std::int64_t most = DaysInRange * TimeSpan::TicksPerDay / ticksPerUnit;
    return DateTime(EpochTicks + std::clamp(count, -most, most) * ticksPerUnit, DateTimeKind::Utc);
}

std::int64_t ToUnixUnits(const DateTime& time, std::int64_t ticksPerUnit) {
    const DateTime utc = time.Kind == DateTimeKind::Local ? time.ToUniversalTime() : time;
    // Dividing each side before subtracting rounds towards the past: one tick before the epoch
    // gives -1, not 0. Any kind but Local is taken as UTC here, whereas DateTimeOffset::From takes
    // any kind but Utc as local.
    return utc.Ticks / ticksPerUnit - EpochTicks / ticksPerUnit;
}

TimeSpan LocalOffsetAt(std::int64_t utcTicks) {
    const std::time_t seconds = (utcTicks - EpochTicks) / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : Ticks(std::clamp<std::int64_t>(ticks, 0, DaysInRange * TimeSpan::TicksPerDay - 1)), Kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : Kind(kind) {
    const chrono::year_month_day date = chrono::year(year) / month / day;
    const bool isInRange = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    // ok() catches days that a month lacks, such as 30 February.
    if (!isInRange || !date.ok()) throw ArgumentOutOfRangeException("day");
    Ticks = TicksAtMidnight(date) + ((hour * 60LL + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return FromUnixUnits(seconds, TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return FromUnixUnits(milliseconds, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::UtcNow() {
    if (virtualOrigin != 0) return DateTime(virtualOrigin, DateTimeKind::Utc).AddSeconds(Time::Real());
    return FromUnixUnits(chrono::system_clock::now().time_since_epoch() / chrono::nanoseconds(100), 1);
}

void DateTime::SetVirtualUtcNow(DateTime now) {
    if (now == MinValue()) {
        virtualOrigin = 0;
        return;
    }
    // Setting 12:00:00 when Real() is 30 stores 11:59:30; when Real() is 40, UtcNow answers
    // 12:00:10.
    virtualOrigin = now.AddSeconds(-Time::Real()).Ticks;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

DateTime DateTime::AddMonths(int count) const {
    constexpr int monthsInRange = 120'000;
    // The limit of 10,000 years either way crosses the whole range, yet keeps the year within what
    // chrono can hold.
    chrono::year_month_day date =
        CalendarDay(*this) + chrono::months(std::clamp(count, -monthsInRange, monthsInRange));
    // 31 January plus one month would be 31 February, so it becomes the 28th or 29th. The time of
    // day is kept.
    if (!date.ok()) date = date.year() / date.month() / chrono::last;
    return DateTime(TicksAtMidnight(date) + TimeOfDay().Ticks, Kind);
}

DateTime DateTime::ToLocalTime() const {
    return Kind == DateTimeKind::Local ? *this
                                       : DateTime(Ticks + LocalOffsetAt(Ticks).Ticks, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    // A Utc time gets an offset of zero from From and so keeps its ticks.
    return DateTime(Ticks - DateTimeOffset::From(*this).Offset.Ticks, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixSeconds() const {
    return ToUnixUnits(*this, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return ToUnixUnits(*this, TimeSpan::TicksPerMillisecond);
}

DateTimeOffset DateTimeOffset::From(Engine::DateTime time) {
    if (time.Kind == DateTimeKind::Utc) return {time, {}};
    // The first guess can fall on the wrong side of a clock change; the second cannot.
    return {time, LocalOffsetAt(time.Ticks - LocalOffsetAt(time.Ticks).Ticks)};
}

}  // namespace Engine
