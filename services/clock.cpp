#include "services/clock.h"

#include <fmt/chrono.h>

namespace Services {

std::int64_t Clock::UnixMilliseconds() const {
    const auto now = std::chrono::system_clock::now() + offset.load();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

std::string ToIso8601(std::int64_t unixMilliseconds) {
    // Floored, so that a time before 1970 has its milliseconds counted forward from its second too.
    const std::int64_t milliseconds = (unixMilliseconds % 1000 + 1000) % 1000;
    const std::time_t seconds = (unixMilliseconds - milliseconds) / 1000;
    return fmt::format("{:%FT%T}.{:03}Z", fmt::gmtime(seconds), milliseconds);
}

}  // namespace Services
