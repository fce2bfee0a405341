#include "services/clock.h"

#include <fmt/chrono.h>

namespace Services {

std::int64_t Clock::UnixMilliseconds() const {
    const auto now = std::chrono::system_clock::now() + offset.load();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

std::string ToIso8601(std::int64_t unixMilliseconds) {
    const std::time_t seconds = unixMilliseconds / 1000;
    return fmt::format("{:%FT%T}.{:03}Z", fmt::gmtime(seconds), unixMilliseconds % 1000);
}

}  // namespace Services
