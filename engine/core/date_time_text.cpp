// Dates to and from text.
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"

namespace Engine {
namespace {

// Takes the longest run of these characters off the front of the text.
std::string_view TakeRun(std::string_view& text, std::string_view characters) {
    // When every character matches, the search gives npos and the whole text is taken. With no
    // match the run is empty and the text stays as it was, which TryParse uses to notice a missing
    // separator.
    const std::string_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

std::optional<DateTime> ReadDay(std::string_view text) {
    // One slash anywhere makes the slash the separator, so a day that mixes both signs fails on
    // its field count or on an unreadable field.
    std::vector<std::string> fields = Split(text, Contains(text, "/") ? '/' : '-');
    if (fields.size() != 3) return std::nullopt;
    // A last field of four characters is the year, and the rotation brings it to the front: 3, 7,
    // 2025 becomes 2025, 3, 7. Otherwise the year is taken to stand first already.
    if (fields[2].size() == 4) std::ranges::rotate(fields, fields.begin() + 2);
    try {
        // An unreadable field turns into 0, which is no month or day, so the constructor's range
        // check refuses it along with days such as February 30.
        return DateTime(ParseInteger(fields[0]).value_or(0), ParseInteger(fields[1]).value_or(0),
                        ParseInteger(fields[2]).value_or(0));
    } catch (const ArgumentOutOfRangeException&) {
        return std::nullopt;
    }
}

// What may follow the clock reading: nothing, a half of the day, or a zone.
std::optional<DateTime> ApplySuffix(DateTime time, std::string_view suffix) {
    if (suffix.empty()) return time;
    // On a 12-hour clock 12 AM is hour 0 and 12 PM stays 12, while 4 PM becomes 16.
    if (EqualsIgnoreCase(suffix, "AM")) return time.AddHours(time.Hour() == 12 ? -12 : 0);
    if (EqualsIgnoreCase(suffix, "PM")) return time.AddHours(time.Hour() < 12 ? 12 : 0);

    time.Kind = DateTimeKind::Utc;
    if (suffix == "Z") return time;
    const auto offset =
        suffix[0] == '+' || suffix[0] == '-' ? TimeSpan::TryParse(WithoutPlusSign(suffix)) : std::nullopt;
    // The offset is how far the reading runs ahead of UTC, so it is subtracted: 16:05+02:00
    // becomes 14:05. The subtraction keeps the UTC kind set above.
    return offset ? std::optional(time - *offset) : std::nullopt;
}

std::string ZoneText(const DateTime& time) {
    const TimeSpan offset = DateTimeOffset::From(time).Offset;
    // The sign comes from the ticks because the hours alone would lose it: an offset of minus 30
    // minutes has 0 hours.
    return fmt::format("{}{:02}:{:02}", offset.Ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

// Writes a run of one picture letter; anything else stands for itself.
void WriteField(std::string& text, const DateTime& time, std::string_view run) {
    // The length of the run is the least width, padded with zeros: March is "3" for M and "03" for
    // MM.
    const auto number = [&](int value) { text += fmt::format("{:0{}}", value, run.size()); };
    // Seven digits hold the ticks of one second, and the run's length cuts them without rounding.
    // Half a second is 5000000, so fff writes "500".
    const std::string fraction =
        fmt::format("{:07}", time.Ticks % TimeSpan::TicksPerSecond).substr(0, run.size());
    switch (run[0]) {
        case 'y': return number(run.size() <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return number(time.Month());
        case 'd': return number(time.Day());
        case 'H': return number(time.Hour());
        // Hours 0 and 12 both give 12, and 13 gives (13 + 11) % 12 + 1 = 1.
        case 'h': return number((time.Hour() + 11) % 12 + 1);
        case 'm': return number(time.Minute());
        case 's': return number(time.Second());
        case 'f': text += fraction; break;
        case 'F':
            // A fraction of zeros alone leaves nothing, and then the point written before it goes
            // too: "ss.FFF" gives "09" for a whole second.
            text += fraction.substr(0, fraction.find_last_not_of('0') + 1);
            if (text.ends_with('.')) text.pop_back();
            break;
        case 't': text += time.Hour() < 12 ? "AM" : "PM"; break;
        case 'z': text += ZoneText(time); break;
        case 'K':
            text += time.Kind == DateTimeKind::Utc     ? "Z"
                    : time.Kind == DateTimeKind::Local ? ZoneText(time)
                                                       : "";
            break;
        default: text += run;
    }
}

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    text = Trim(text);
    const auto day = ReadDay(TakeRun(text, "0123456789-/"));
    if (!day || text.empty()) return day;
    if (TakeRun(text, "T ").empty()) return std::nullopt;
    const auto clock = TimeSpan::TryParse(TakeRun(text, "0123456789:."));
    // A clock reading of a full day or more is refused. What is left, such as "PM" in "3/7/2025
    // 4:05:09 PM", goes to ApplySuffix and gives 16:05:09.
    return clock && clock->Days() == 0 ? ApplySuffix(*day + *clock, Trim(text)) : std::nullopt;
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) format = "M/d/yyyy h:mm:ss tt";
    if (EqualsIgnoreCase(format, "O")) format = "yyyy-MM-ddTHH:mm:ss.fffffffK";

    std::string text;
    bool isQuoted = false;
    while (!format.empty()) {
        // Equal letters form one field, so "yyyy" reaches WriteField whole.
        const std::string_view run = TakeRun(format, format.substr(0, 1));
        if (run[0] == '\'') {
            // Quotes are not written. An odd run of them switches quoting on or off, an even one
            // changes nothing, and text between quotes is copied without being read as a picture.
            isQuoted = isQuoted != (run.size() % 2 == 1);
        } else if (isQuoted) {
            text += run;
        } else {
            WriteField(text, *this, run);
        }
    }
    return text;
}

}  // namespace Engine
