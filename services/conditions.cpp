#include "services/conditions.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Services {

Condition ParseCondition(std::string_view name) {
    static constexpr std::pair<std::string_view, Condition> Names[] = {
        {"up", Condition::Up},           {"down", Condition::Down},         {"silent", Condition::Silent},
        {"failing", Condition::Failing}, {"nonsense", Condition::Nonsense},
    };
    for (const auto& [known, condition] : Names) {
        if (known == name) {
            return condition;
        }
    }
    throw std::invalid_argument(
        fmt::format("unknown condition \"{}\": expected up, down, silent, failing or nonsense", name));
}

void Conditions::Declare(const std::string& service) {
    const std::lock_guard lock(mutex);
    byService.emplace(service, Condition::Up);
}

void Conditions::Set(std::string_view service, Condition condition) {
    const std::lock_guard lock(mutex);
    if (service != All && !byService.contains(service)) {
        std::string known;
        for (const auto& entry : byService) {
            known += entry.first + ", ";
        }
        throw std::invalid_argument(
            fmt::format("unknown service \"{}\": expected {}or {}", service, known, All));
    }
    for (auto& [name, current] : byService) {
        if (service == All || service == name) {
            current = condition;
        }
    }
}

Condition Conditions::Get(const std::string& service) const {
    const std::lock_guard lock(mutex);
    const auto found = byService.find(service);
    return found == byService.end() ? Condition::Up : found->second;
}

}  // namespace Services
