#include "packages/auth-session/auth_session_storage.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/node.h"
#include "packages/auth-session/auth_session_storage_klog.h"
#include "packages/auth-session/id_generator.h"
#include "packages/auth-session/life_cycle_listener.h"

namespace Korvin::Session {

using namespace Engine;

namespace {

constexpr int PauseMinutesThatEndASession = 10;

std::shared_ptr<IAuthSessionStorage> defaultInstance;

// The default storage serves the application's run.
void ForgetWhenStopped() {
    static const Subscription forgetting = FrameLoop::Stopped().Subscribe([] { defaultInstance = nullptr; });
}

}  // namespace

void StartUp::Main() {
    ForgetWhenStopped();
    Node& node = Node::Create("AuthSessionManagement.LifeCycleListener");
    node.KeepAcrossScenes();
    defaultInstance = std::make_shared<AuthSessionStorage>(std::make_shared<KorvinTimeProvider>(),
                                                           node.Add<LifeCycleListener>());
}

IAuthSessionStorage& AuthSessionStorage::DefaultInstance() {
    if (!defaultInstance) {
        throw AuthSessionStorageKLog::Fatal(InvalidOperationException(
            "DefaultInstance is not set yet. Please access it later. DefaultInstance is "
            "set automatically before scene loaded."));
    }
    return *defaultInstance;
}

void AuthSessionStorage::SetDefaultInstance(std::shared_ptr<IAuthSessionStorage> instance) {
    ForgetWhenStopped();
    defaultInstance = std::move(instance);
}

AuthSessionStorage::AuthSessionStorage(std::shared_ptr<ITimeProvider> timeProvider,
                                       ILifeCycleListener& listener)
    : timeProvider(std::move(timeProvider)) {
    lifeCycle.push_back(listener.AppFocused.Subscribe([this] { HandleAppFocus(); }));
    lifeCycle.push_back(listener.AppPaused.Subscribe([this] { PauseSession(); }));
    lifeCycle.push_back(listener.AppEnded.Subscribe([this] { EndSession(); }));
    RefreshSessionId();
}

void AuthSessionStorage::Dispose() {
    lifeCycle.clear();
    for (Event<>* event : {&SessionStarted, &SessionResumed, &BeforeSessionPause, &BeforeSessionEnd})
        event->Clear();
    Clear();
    if (defaultInstance.get() == this) defaultInstance = nullptr;
}

TimeInfo AuthSessionStorage::SessionStartTimeInfo() {
    return startTime = ToServerTimeInfo(startTime, *timeProvider);
}

std::int64_t AuthSessionStorage::SessionElapsedMilliSeconds() {
    if (!active) return 0;
    return static_cast<std::int64_t>(
        (timeProvider->UtcNow() - SessionStartTimeInfo().Utc).TotalMilliseconds());
}

void AuthSessionStorage::StartSession() {
    sessionScopeData.clear();
    RefreshSessionId();
    startTime = Now();
    pauseTime.reset();
    active = true;
    AuthSessionStorageKLog::Info("New Session Started!");
    AuthSessionStorageKLog::Debug(Describe());
    SessionStarted.Raise();
}

void AuthSessionStorage::PauseSession() {
    if (Skips("pause")) return;
    BeforeSessionPause.Raise();
    pauseTime = Now();
    AuthSessionStorageKLog::Info("Session Paused!");
    AuthSessionStorageKLog::Debug(Describe() + ", SessionPauseTimeInfo: " + pauseTime->ToString());
}

void AuthSessionStorage::HandleAppFocus() {
    if (Skips("focus")) return;
    TimeSpan paused;
    // A pause counts for one return only.
    if (const std::optional<TimeInfo> since = std::exchange(pauseTime, std::nullopt)) {
        paused = std::max(paused, timeProvider->UtcNow() - ToServerTimeInfo(*since, *timeProvider).Utc);
    }
    AuthSessionStorageKLog::Verbose(Format("{0}, sessionPauseElapsedTime: {1}", Describe(), paused));
    if (paused >= TimeSpan::FromMinutes(PauseMinutesThatEndASession)) {
        StartSession();
    } else {
        ResumeSession();
    }
}

void AuthSessionStorage::ResumeSession() {
    if (Skips("resume")) return;
    AuthSessionStorageKLog::Info("Session Resumed!");
    AuthSessionStorageKLog::Debug(Describe());
    SessionResumed.Raise();
}

void AuthSessionStorage::EndSession() {
    if (Skips("end")) return;
    AuthSessionStorageKLog::Info("Before Session End!");
    AuthSessionStorageKLog::Debug(
        Format("{0}, SessionElapsedMilliSeconds: {1}", Describe(), SessionElapsedMilliSeconds()));
    BeforeSessionEnd.Raise();
    active = false;
    AuthSessionStorageKLog::Info("Session Ended!");
}

void AuthSessionStorage::Set(const std::string& key, std::any value, DataScope scope) {
    if (scope != DataScope::Session && scope != DataScope::Application) {
        throw AuthSessionStorageKLog::Fatal(ArgumentOutOfRangeException("scope"));
    }
    if (const auto* text = std::any_cast<const char*>(&value)) value = std::string(*text);
    (scope == DataScope::Session ? sessionScopeData : appScopeData)[key] = std::move(value);
}

const std::any* AuthSessionStorage::Find(const std::string& key, DataScope scope) const {
    const auto& data = scope == DataScope::Session ? sessionScopeData : appScopeData;
    const auto found = data.find(key);
    return found == data.end() ? nullptr : &found->second;
}

void AuthSessionStorage::Remove(const std::string& key) {
    appScopeData.erase(key);
    sessionScopeData.erase(key);
}

void AuthSessionStorage::Clear() {
    appScopeData.clear();
    sessionScopeData.clear();
}

void AuthSessionStorage::RefreshSessionId() {
    sessionId = std::exchange(nextSessionId, IdGenerator::GenerateSortableId());
    AuthSessionStorageKLog::Verbose("Refreshed SessionId, SessionId: " + sessionId +
                                    ", NextSessionId: " + nextSessionId);
}

bool AuthSessionStorage::Skips(const char* step) const {
    if (!active) AuthSessionStorageKLog::Verbose(Format("Session is not active. Skipping {0}.", step));
    return !active;
}

TimeInfo AuthSessionStorage::Now() const {
    return {timeProvider->UtcNow(), timeProvider->IsServerTime()};
}

std::string AuthSessionStorage::Describe() {
    return "SessionId: " + sessionId + ", SessionStartTimeInfo: " + SessionStartTimeInfo().ToString();
}

}  // namespace Korvin::Session
