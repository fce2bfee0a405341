// Keeps a handler, a timer or any other arrangement alive; destroying or resetting it ends the arrangement.
#pragma once

#include <functional>
#include <utility>

namespace Engine {

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : end(std::exchange(other.end, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            end = std::exchange(other.end, nullptr);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (end) std::exchange(end, nullptr)();
    }
    explicit operator bool() const { return static_cast<bool>(end); }

private:
    std::function<void()> end;
};

}  // namespace Engine
