// The services' idea of the time: the machine's clock plus an offset that tests and scenarios may set.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace Services {

class Clock {
public:
    std::int64_t UnixMilliseconds() const;
    std::int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }
    void SetOffset(std::chrono::seconds value) { offset = value; }

private:
    std::atomic<std::chrono::seconds> offset{};
};

// "2026-01-31T09:30:00.250Z"
std::string ToIso8601(std::int64_t unixMilliseconds);

}  // namespace Services
