/*
 * Forwards the static time calls to one shared clock that can be replaced while the program runs.
 * Each call loads its own shared_ptr, which keeps that clock alive until the call ends, even
 * across a co_await during which SetKorvinTime installs another.
 */
#include "packages/time/korvin_time.h"

#include <atomic>

#include "engine/scene/frame_loop.h"

namespace Korvin::Time {
namespace {

// Made on first use, so it is ready even for a call during static initialization.
std::atomic<std::shared_ptr<IKorvinTime>>& Current() {
    static std::atomic<std::shared_ptr<IKorvinTime>> current{std::make_shared<SystemKorvinTime>()};
    return current;
}

}  // namespace

// Nine hours ahead: 20:00 UTC becomes 05:00 on the next day.
Engine::DateTime ToKstFromUtc(Engine::DateTime utc) {
    return Engine::DateTime(utc.AddHours(9).Ticks);
}

Engine::Task<ServerTimeResult> IKorvinTime::GetOrFetchServerTimeAsync(Engine::CancellationToken token) {
    if (!IsServerTime()) co_await UpdateServerTimeAsync(token);
    // IsServerTime is read again after the update, so the result tells whether its times now come
    // from the server.
    co_return ServerTimeResult{Utc(), Kst(), LocalTime(), IsServerTime()};
}

void KorvinTime::SetKorvinTime(std::shared_ptr<IKorvinTime> korvinTimeImpl) {
    // The server's clock is the application's for as long as it runs.
    static const Engine::Subscription forgetting =
        Engine::FrameLoop::Stopped().Subscribe([] { Current() = std::make_shared<SystemKorvinTime>(); });
    Current() = std::move(korvinTimeImpl);
}

Engine::DateTime KorvinTime::Utc() {
    return Current().load()->Utc();
}

Engine::DateTime KorvinTime::Kst() {
    return Current().load()->Kst();
}

Engine::DateTime KorvinTime::LocalTime() {
    return Current().load()->LocalTime();
}

bool KorvinTime::IsServerTime() {
    return Current().load()->IsServerTime();
}

Engine::TimeSpan KorvinTime::ServerTimeOffset() {
    return Current().load()->ServerTimeOffset();
}

Engine::Task<> KorvinTime::UpdateServerTimeAsync(Engine::CancellationToken token) {
    co_await Current().load()->UpdateServerTimeAsync(token);
}

Engine::Task<ServerTimeResult> KorvinTime::GetOrFetchServerTimeAsync(Engine::CancellationToken token) {
    co_return co_await Current().load()->GetOrFetchServerTimeAsync(token);
}

}  // namespace Korvin::Time
