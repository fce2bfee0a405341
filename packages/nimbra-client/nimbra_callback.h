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

    // Any thread may ask for a task to be run. Tasks are on the main thread already and need not.
    template <class T>
    static std::future<T> RunOnMainThreadContext(std::function<Engine::Task<T>()> factory) {
        const auto outcome = std::make_shared<std::promise<T>>();
        std::future<T> result = outcome->get_future();
        const auto start = [factory = std::move(factory), outcome] {
            Engine::ApplicationTasks().Start(Complete(factory, outcome));
        };
        if (Engine::Scheduler::IsMainThread()) {
            start();
        } else {
            Engine::Post(start);
        }
        return result;
    }

private:
    template <class T>
    static Engine::Task<> Complete(std::function<Engine::Task<T>()> factory,
                                   std::shared_ptr<std::promise<T>> outcome) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await factory();
                outcome->set_value();
            } else {
                outcome->set_value(co_await factory());
            }
        } catch (...) {
            outcome->set_exception(std::current_exception());
        }
    }
};

}  // namespace Nimbra::V2::Client
