// How each named service behaves right now. Tests and scenarios break a service here and mend it again.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace Services {

enum class Condition {
    Up,
    Down,      // hangs up without an answer
    Silent,    // takes the request and never answers
    Failing,   // HTTP 503
    Nonsense,  // HTTP 200 with a body that is not what was asked for
};

// Reads "up", "down", "silent", "failing" or "nonsense"; anything else is a std::invalid_argument.
Condition ParseCondition(std::string_view name);

// Safe to use from any thread.
class Conditions {
public:
    static constexpr std::string_view All = "all";

    void Declare(const std::string& service);
    // `service` is a declared name or `All`; anything else is a std::invalid_argument.
    void Set(std::string_view service, Condition condition);
    Condition Get(const std::string& service) const;

private:
    mutable std::mutex mutex;
    std::map<std::string, Condition, std::less<>> byService;
};

}  // namespace Services
