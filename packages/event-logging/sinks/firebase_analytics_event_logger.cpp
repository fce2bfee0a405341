/*
 * Sends events to the analytics SDK once a check, started by the constructor, has found it
 * available. The check and the sink share one flag, and until it is set events go to RetryLater.
 * Before an event is logged, user properties that are new or changed are passed to the SDK. An
 * event whose name cannot be used is dropped with a warning.
 */
#include "packages/event-logging/sinks/firebase_analytics_event_logger.h"

#include "engine/core/format.h"
#include "engine/core/waits.h"
#include "packages/event-logging/event_logging_klog.h"
#include "packages/event-logging/sinks/firebase_analytics_rules.h"

namespace Korvin::Analytics::EventLogging {

using namespace Engine;
using Sdk::AnalyticsSdk;

FirebaseAnalyticsEventLogger::FirebaseAnalyticsEventLogger() {
    ApplicationTasks().Start(TryInitialize(initialized));
}

Task<> FirebaseAnalyticsEventLogger::TryInitialize(std::shared_ptr<bool> initialized) {
    constexpr int MaxAttempts = 5;
    for (int attempt = 1; attempt <= MaxAttempts && !*initialized; ++attempt) {
        try {
            const Sdk::AnalyticsAvailability status =
                co_await AnalyticsSdk::Instance().CheckAndFixDependenciesAsync();
            *initialized = status == Sdk::AnalyticsAvailability::Available;
            EventLoggingKLog::Debug(
                Format("FirebaseInitialized: {0}, dependencyStatus: {1}", *initialized, status));
            // Any answer skips the wait below. Available then ends the loop through its condition,
            // while another status uses up one attempt.
            continue;
        } catch (const std::exception& error) {
            EventLoggingKLog::Debug(Format(
                "FirebaseAnalyticsEventLogger.TryInitialize:: retryCount: {0}, {1}", attempt, error.what()));
        }
        // Stands outside the handler because co_await is not allowed in a catch block. The wait
        // doubles with each failed attempt: 0.2 seconds after the first, 0.4 after the second, up
        // to 3.2 after the fifth.
        co_await DelayReal((1 << attempt) * 0.1);
    }
    EventLoggingKLog::Info(Format("FirebaseInitialized: {0}", *initialized));
}

void FirebaseAnalyticsEventLogger::SendGameEvent(const GameEventLogData& event) {
    using namespace FirebaseAnalyticsEventSanitizer;
    EventLoggingKLog::Verbose(
        Format("eventName: {0}, IsFirebaseInitialized: {1}", event.EventName, *initialized));
    if (!CanSanitizeName(event.EventName))
        return EventLoggingKLog::Warning("Invalid eventName: " + event.EventName);

    GameEventLogData named = event;
    named.EventName = SanitizeName(event.EventName);
    if (!*initialized) {
        EventLoggingKLog::Warning("Not Initialized, could not send event");
        return RetryLater(std::move(named));
    }
    // Must come after the readiness test: Upsert records a value as passed on, so calling it
    // earlier would keep the SDK from ever hearing of that value.
    UpdateUserProperty(event.Config, event.UserProperty);
    AnalyticsSdk::Instance().LogEvent(named.EventName, FirebaseAnalyticsParamFactory::CreatePayload(event));
}

void FirebaseAnalyticsEventLogger::UpdateUserProperty(const EventLogConfig& config,
                                                      const EventLogUserProperty& user) {
    namespace Key = EventKeyConst;
    if (Upsert(Key::UserId, user.UserId)) AnalyticsSdk::Instance().SetUserId(user.UserId);
    const std::pair<const char*, std::string> properties[] = {
        {Key::Env, config.Env},       {Key::GameId, std::to_string(config.GameId)},
        {Key::Version, user.Version}, {Key::Os, user.Os},
        {Key::Country, user.Country}, {Key::Uuid, user.Uuid}};
    for (const auto& [name, value] : properties) {
        if (Upsert(name, value)) AnalyticsSdk::Instance().SetUserProperty(name, value);
    }
}

bool FirebaseAnalyticsEventLogger::Upsert(const std::string& name, const std::string& value) {
    const auto [entry, isNew] = userPropertyCache.emplace(name, value);
    // For a known name emplace changes nothing and returns the old entry, whose value exchange
    // then replaces and compares. Version "1.0" gives true the first time, false when repeated,
    // and "1.1" gives true again.
    return isNew || std::exchange(entry->second, value) != value;
}

}  // namespace Korvin::Analytics::EventLogging
