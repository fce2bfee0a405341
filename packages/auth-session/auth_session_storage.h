// The process's one auth session: its id, its start, and a few values that go with it. A session starts at a
// login and after a long pause, and ends at a logout or when the app quits. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "packages/auth-session/time_info.h"

namespace Korvin::Session {

class ILifeCycleListener;

enum class DataScope {
    // Cleared when a session starts.
    Session,
    // Kept for the life of the process.
    Application,
};

namespace DataKeyConst {
inline constexpr const char* AccountId = "AccountId";
inline constexpr const char* Nickname = "Nickname";
}  // namespace DataKeyConst

class IAuthSessionStorage {
public:
    virtual ~IAuthSessionStorage() = default;

    Engine::Event<> SessionStarted, SessionResumed, BeforeSessionPause, BeforeSessionEnd;

    // Of the present or the last session; empty before the first.
    virtual const std::string& SessionId() const = 0;
    virtual const std::string& NextSessionId() const = 0;
    virtual bool IsSessionActive() const = 0;
    Engine::DateTimeOffset SessionStartedAt() { return SessionStartTimeInfo().UtcDateTimeOffset; }
    virtual TimeInfo SessionStartTimeInfo() = 0;
    // 0 while no session is active.
    virtual std::int64_t SessionElapsedMilliSeconds() = 0;

    virtual void StartSession() = 0;
    virtual void EndSession() = 0;

    // Texts are stored as std::string.
    virtual void Set(const std::string& key, std::any value, DataScope scope) = 0;
    // The session's value when that is a T, else the application's.
    template <class T>
    std::optional<T> TryGet(const std::string& key) const {
        for (const DataScope scope : {DataScope::Session, DataScope::Application}) {
            if (const T* value = std::any_cast<T>(Find(key, scope))) return *value;
        }
        return std::nullopt;
    }
    virtual void Remove(const std::string& key) = 0;
    virtual void Clear() = 0;

protected:
    virtual const std::any* Find(const std::string& key, DataScope scope) const = 0;
};

class AuthSessionStorage final : public IAuthSessionStorage {
public:
    // Throws InvalidOperationException before StartUp::Main has run.
    static IAuthSessionStorage& DefaultInstance();
    static void SetDefaultInstance(std::shared_ptr<IAuthSessionStorage> instance);

    AuthSessionStorage(std::shared_ptr<ITimeProvider> timeProvider, ILifeCycleListener& lifeCycleListener);
    void Dispose();

    const std::string& SessionId() const override { return sessionId; }
    const std::string& NextSessionId() const override { return nextSessionId; }
    bool IsSessionActive() const override { return active; }
    TimeInfo SessionStartTimeInfo() override;
    std::int64_t SessionElapsedMilliSeconds() override;

    void StartSession() override;
    void EndSession() override;

    void Set(const std::string& key, std::any value, DataScope scope) override;
    void Remove(const std::string& key) override;
    void Clear() override;

private:
    const std::any* Find(const std::string& key, DataScope scope) const override;
    void HandleAppFocus();
    void PauseSession();
    void ResumeSession();
    void RefreshSessionId();
    bool Skips(const char* step) const;
    TimeInfo Now() const;
    std::string Describe();

    std::shared_ptr<ITimeProvider> timeProvider;
    std::vector<Engine::Subscription> lifeCycle;
    std::map<std::string, std::any> appScopeData, sessionScopeData;
    std::string sessionId, nextSessionId;
    bool active = false;
    TimeInfo startTime;
    std::optional<TimeInfo> pauseTime;
};

namespace StartUp {
// Builds the default instance. Run it once, before the first scene.
void Main();
}  // namespace StartUp

}  // namespace Korvin::Session
