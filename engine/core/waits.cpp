#include "engine/core/waits.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

// Thirty frames of 1/60 s must add up to half a second despite rounding.
constexpr double Tolerance = 1e-6;

Task<> Delay(double (*clock)(), double seconds, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    const double end = clock() + seconds - Tolerance;
    do {
        co_await NextFrame();
        token.ThrowIfCancellationRequested();
    } while (clock() < end);
}

}  // namespace

Task<> DelayGame(double seconds, CancellationToken token) {
    return Delay(Time::Game, seconds, std::move(token));
}

Task<> DelayReal(double seconds, CancellationToken token) {
    return Delay(Time::Real, seconds, std::move(token));
}

Task<> DelayFrames(int frames, CancellationToken token) {
    return Delay([] { return static_cast<double>(Time::FrameCount()); }, frames, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    while (true) {
        token.ThrowIfCancellationRequested();
        if (condition()) co_return;
        co_await NextFrame();
    }
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

Task<> EveryReal(double seconds, std::function<void()> action) {
    for (double due = Time::Real() + seconds;; due += seconds) {
        if (due <= Time::Real()) due = Time::Real() + seconds;
        co_await DelayReal(due - Time::Real());
        try {
            action();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

}  // namespace Engine
