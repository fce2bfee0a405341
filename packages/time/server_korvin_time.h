// A clock that does not trust the device: it fetches the server time once, and carries it forward with real
// time. Until then it carries forward the device's time at its construction.
#pragma once

#include <mutex>

#include "packages/time/korvin_time.h"
#include "packages/time/server_time_provider.h"

namespace Korvin::Time {

class ServerKorvinTime final : public IKorvinTime, public std::enable_shared_from_this<ServerKorvinTime> {
public:
    explicit ServerKorvinTime(std::shared_ptr<IServerTimeProvider> provider);

    Engine::DateTime Utc() const override { return Now().Utc; }
    Engine::DateTime LocalTime() const override { return Now().LocalTime; }
    bool IsServerTime() const override { return Now().IsServerTime; }
    Engine::TimeSpan ServerTimeOffset() const override;
    Engine::Task<> UpdateServerTimeAsync(Engine::CancellationToken token) override;

    // From the next frame on, tries every five seconds until a server time is held.
    void Start();
    void Dispose() { loop.Cancel(); }

private:
    static Engine::Task<> LoopServerTimeCheck(std::shared_ptr<ServerKorvinTime> clock,
                                              Engine::CancellationToken token);
    void Store(Engine::DateTime utc, bool isServerTime);
    ServerTimeResult Now() const;

    std::shared_ptr<IServerTimeProvider> provider;
    Engine::CancellationTokenSource loop;
    mutable std::mutex mutex;
    ServerTimeResult latest;
    double realTimeAtLatest = 0;
};

namespace StartUp {
// Installs a server clock as KorvinTime. Run it once, before the first scene.
void Main();
}  // namespace StartUp

}  // namespace Korvin::Time
