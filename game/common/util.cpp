// The helpers for chance, texts and time.
#include "game/common/util.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/program.h"
#include "engine/core/random.h"
#include "engine/host/desktop.h"
#include "game/common/localization/localization_manager.h"
#include "packages/time/korvin_time.h"

namespace Brackmoor::Util {
namespace {

constexpr std::int64_t Minute = 60;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Day = 24 * Hour;

// Rounds up, so a countdown shows 1 while 0.2 seconds remain and reaches 0 only when the time is
// over. Negative times become 0.
std::int64_t WholeSeconds(double seconds) {
    return seconds > 0 ? static_cast<std::int64_t>(std::ceil(seconds)) : 0;
}

}  // namespace

int GetRandom(int min, int max) {
    static Random rng;
    return rng.Next(min, max);
}

// A code that cannot be parsed gives white instead of an error.
Color TryParseHtmlString(std::string_view code) {
    return Color::Parse(code).value_or(Colors::White);
}

// One decimal at most, and none when it would be zero: 2.5 stays 2.5, and 2.0 becomes 2.
std::string GetValueForString(float value) {
    return Format("{0:0.#}", value);
}

std::string GetGameVersion() {
    return "Ver " + ProgramVersion();
}

DateTime GetServerTime() {
    return Korvin::Time::KorvinTime::Utc();
}

double GetRemainTime(DateTime startTime, double addSeconds) {
    return GetRemainTime(startTime.AddSeconds(addSeconds));
}

// Measured against the server's clock, not the device's. Negative once endTime has passed.
double GetRemainTime(DateTime endTime) {
    return (endTime - GetServerTime()).TotalSeconds();
}

// Shows up to count units, starting at the largest that is not zero. 93784 seconds are 1 day, 2
// hours, 3 minutes and 4 seconds; a count of 2 keeps the day and the hours and cuts off the rest.
std::string ConvertLocalStringRemainTime(double totalSeconds, int count) {
    static constexpr std::pair<std::int64_t, const char*> units[] = {{Day, "Common_Passing_Day"},
                                                                     {Hour, "Common_Passing_Hour"},
                                                                     {Minute, "Common_Passing_Min"},
                                                                     {1, "Common_Passing_Sec"}};
    std::int64_t left = WholeSeconds(totalSeconds);
    std::vector<std::string> parts;
    for (const auto& [length, key] : units) {
        // Only leading zeros are skipped: 86700 seconds give 1 day, 0 hours, 5 minutes. Seconds
        // are exempt, so a time of 0 still yields a text.
        if (parts.empty() && left < length && length > 1) continue;
        parts.push_back(Localize(key, left / length));
        left %= length;
        if (std::ssize(parts) >= count) break;
    }
    return Join(parts, " ");
}

// Always starts at the hours, which do not wrap into days: 90000 seconds begin with 25. 3725
// seconds give 01:02:05, and a count of 2 cuts that to 01:02, hours and minutes.
std::string ConvertLocalStringRemainTime2(double totalSeconds, int count) {
    const std::int64_t seconds = WholeSeconds(totalSeconds);
    std::vector<std::string> parts;
    for (const std::int64_t number : {seconds / Hour, seconds % Hour / Minute, seconds % Minute}) {
        if (std::ssize(parts) < count) parts.push_back(Format("{0:00}", number));
    }
    return Join(parts, ":");
}

// Here a smaller count drops the large units and carries their time down. 3725 seconds give
// 01:02:05 for 3, 62:05 for 2, and 3725 for any other count.
std::string ConvertLocalStringRemainTime3(double totalSeconds, int count) {
    const std::int64_t seconds = WholeSeconds(totalSeconds);
    if (count == 3) return ConvertLocalStringRemainTime2(totalSeconds, count);
    return count == 2 ? Format("{0:00}:{1:00}", seconds / Minute, seconds % Minute)
                      : Format("{0:00}", seconds);
}

void OpenURL(const std::string& url) {
    Desktop::OpenUrl(url);
}

}  // namespace Brackmoor::Util
