// The callbacks of a realtime connection, and the way from a pooled thread to the main one.
#pragma once

#include <functional>
#include <future>

#include "engine/core/scheduler.h"
#include "engine/core/task_scope.h"
#include "packages/nimbra-core/rpc/envelopes.h"

namespace Nimbra::V2::Client {

class NimbraCallback {
public:
    // Each may be empty, and is called on the main thread.
    std::function<Engine::Task<>(std::string notification)> onNotify;
    std::function<Engine::Task<>(Core::KorWebSocketCloseDescription, bool willReconnect)> onDisconnect;
    std::function<Engine::Task<>(Core::NimbraErrorCode)> onReconnect;

    // Any thread may ask for a task to be run on the main thread. There the factory runs at once, its own
    // throw reaches the caller, and the answer follows the task that it made. Elsewhere the factory runs in
    // the next frame, and whatever it throws comes with the answer.
    template <class T>
    static std::future<T> RunOnMainThreadContext(std::function<Engine::Task<T>()> factory) {
        const auto outcome = std::make_shared<std::promise<T>>();
        std::future<T> result = outcome->get_future();
        if (Engine::Scheduler::IsMainThread()) {
            Follow(factory(), outcome);
        } else {
            Engine::Post([factory = std::move(factory), outcome] {
                try {
                    Follow(factory(), outcome);
                } catch (...) {
                    outcome->set_exception(std::current_exception());
                }
            });
        }
        return result;
    }

private:
    template <class T>
    static void Follow(Engine::Task<T> task, std::shared_ptr<std::promise<T>> outcome) {
        Engine::ApplicationTasks().Start(Complete(std::move(task), std::move(outcome)));
    }

    template <class T>
    static Engine::Task<> Complete(Engine::Task<T> task, std::shared_ptr<std::promise<T>> outcome) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                outcome->set_value();
            } else {
                outcome->set_value(co_await task);
            }
        } catch (...) {
            outcome->set_exception(std::current_exception());
        }
    }
};

}  // namespace Nimbra::V2::Client
