/*
 * Keeps a running time from one stored reading plus the real time that has passed since it was
 * taken. StartUp::Main installs the clock and starts a loop, which asks the provider until an
 * answer is a server time; Store then replaces the reading. Readers go through Now, which shares a
 * mutex with Store, so a reading is never paired with another reading's starting point.
 */
#include "packages/time/server_korvin_time.h"

#include "engine/core/task_scope.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "packages/time/korvin_time_log.h"

namespace Korvin::Time {

using namespace Engine;

void StartUp::Main() {
    const auto clock = std::make_shared<ServerKorvinTime>(std::make_shared<ServerTimeProvider>());
    KorvinTime::SetKorvinTime(clock);
    clock->Start();
}

ServerKorvinTime::ServerKorvinTime(std::shared_ptr<IServerTimeProvider> provider)
    : provider(std::move(provider)) {
    Store(DateTime::UtcNow(), false);
}

TimeSpan ServerKorvinTime::ServerTimeOffset() const {
    // Positive when the device is ahead: device 12:00:10 against server 12:00:07 gives +3 s. Zero
    // while no server time is held.
    return IsServerTime() ? DateTime::UtcNow() - Utc() : TimeSpan();
}

Task<> ServerKorvinTime::UpdateServerTimeAsync(CancellationToken token) {
    KorvinTimeLog::Verbose("Try to request server time...");
    const ServerTimeDto answer = co_await provider->FetchServerTimeAsync(token);
    if (!answer.IsServerTime) co_return KorvinTimeLog::Warning("Failed to receive server time...");
    Store(answer.Datetime, true);
    KorvinTimeLog::Debug("Received server time!");
}

void ServerKorvinTime::Start() {
    // Calling Start again cancels the earlier loop and gives the next one a fresh token.
    std::exchange(loop, CancellationTokenSource()).Cancel();
    // shared_from_this needs a shared_ptr owner, so this cannot move into the constructor. The
    // loop's own pointer keeps the clock alive while it runs.
    ApplicationTasks().Start(LoopServerTimeCheck(shared_from_this(), loop.Token()));
}

Task<> ServerKorvinTime::LoopServerTimeCheck(std::shared_ptr<ServerKorvinTime> clock,
                                             CancellationToken token) {
    constexpr double RetrySeconds = 5;
    KorvinTimeLog::Verbose("LoopServerTimeCheck::Start periodic server time update...");
    try {
        // The first try waits 0 s, each later one 5 s. A failed fetch returns normally and leaves
        // IsServerTime false, which brings the next pass.
        for (double wait = 0; !clock->IsServerTime(); wait = RetrySeconds) {
            co_await DelayReal(wait, token);
            co_await clock->UpdateServerTimeAsync(token);
        }
    } catch (const OperationCanceledException&) {
        KorvinTimeLog::Verbose("LoopServerTimeCheck::Operation Canceled");
    }
    KorvinTimeLog::Verbose("LoopServerTimeCheck::Finished periodic server time update...");
}

void ServerKorvinTime::Store(DateTime utc, bool isServerTime) {
    const std::lock_guard lock(mutex);
    latest = {utc, ToKstFromUtc(utc), utc.ToLocalTime(), isServerTime};
    realTimeAtLatest = Engine::Time::Real();
}

ServerTimeResult ServerKorvinTime::Now() const {
    const std::lock_guard lock(mutex);
    // A reading of 10:00:00 stored at real time 20 s gives 10:00:30 at real time 50 s, whatever
    // the device's clock was set to meanwhile.
    const TimeSpan passed = TimeSpan::FromSeconds(Engine::Time::Real() - realTimeAtLatest);
    return {latest.Utc + passed, latest.Kst + passed, latest.LocalTime + passed, latest.IsServerTime};
}

}  // namespace Korvin::Time
