#include "engine/core/time_span.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"

namespace Engine {
namespace {

constexpr int MostDays = 3'660'000;

std::optional<std::int64_t> NumberBelow(std::string_view digits, std::int64_t limit) {
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const auto number = ParseInteger<std::int64_t>(digits);
    return number && *number < limit ? number : std::nullopt;
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
    constexpr double longest = double{MostDays} * TicksPerDay;
    return {std::isnan(count) ? 0
                              : std::llround(std::clamp(count * double(ticksPerUnit), -longest, longest))};
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    text = Trim(text);
    const bool isNegative = text.starts_with('-');
    const std::vector<std::string> fields = Split(text.substr(isNegative), ':');
    if (fields.size() < 2 || fields.size() > 3) return std::nullopt;
    const std::vector<std::string> daysAndHours = Split(fields[0], '.');
    std::vector<std::string> secondsAndFraction = Split(fields.size() == 3 ? fields[2] : "0", '.');
    if (daysAndHours.size() > 2 || secondsAndFraction.size() > 2) return std::nullopt;
    secondsAndFraction.resize(2);
    secondsAndFraction[1].resize(7, '0');

    const auto days = NumberBelow(daysAndHours.size() == 2 ? daysAndHours[0] : "0", MostDays),
               hours = NumberBelow(daysAndHours.back(), 24), minutes = NumberBelow(fields[1], 60),
               seconds = NumberBelow(secondsAndFraction[0], 60),
               fraction = NumberBelow(secondsAndFraction[1], TicksPerSecond);
    if (!days || !hours || !minutes || !seconds || !fraction) return std::nullopt;
    const TimeSpan span{(((*days * 24 + *hours) * 60 + *minutes) * 60 + *seconds) * TicksPerSecond +
                        *fraction};
    return isNegative ? -span : span;
}

std::string TimeSpan::ToString() const {
    if (Ticks < 0) return "-" + (-*this).ToString();
    std::string text = Days() > 0 ? fmt::format("{}.", Days()) : "";
    text += fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
    return Ticks % TicksPerSecond == 0 ? text : fmt::format("{}.{:07}", text, Ticks % TicksPerSecond);
}

}  // namespace Engine
