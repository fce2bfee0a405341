// A wait for one slot of a semaphore that reports giving up as an empty scope, not as an error.
#pragma once

#include <optional>

#include "engine/core/async_semaphore.h"
#include "engine/core/time_span.h"

namespace Nimbra::V2::Core::SemaphoreScope {

// In real time; -1 means no limit, and 0 tries once.
Engine::Task<Engine::SemaphoreScope> GetAsync(Engine::AsyncSemaphore* semaphore, int timeoutMs = -1,
                                              Engine::CancellationToken token = {});
Engine::Task<Engine::SemaphoreScope> GetAsync(Engine::AsyncSemaphore* semaphore,
                                              std::optional<Engine::TimeSpan> timeout,
                                              Engine::CancellationToken token = {});

}  // namespace Nimbra::V2::Core::SemaphoreScope
