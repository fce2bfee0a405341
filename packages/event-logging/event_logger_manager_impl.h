// The client behind EventLoggerManager: stamps events, hands them to the sinks or to the storage, sends
// stored ones on, and turns the session's changes into events. Keep it in a shared pointer, since its runs
// hold on to it.
#pragma once

#include "packages/auth-session/auth_session_storage.h"
#include "packages/event-logging/event_log_client_config.h"
#include "packages/event-logging/event_log_user_property_builder.h"
#include "packages/event-logging/event_logger.h"
#include "packages/event-logging/event_logging_settings.h"
#include "packages/event-logging/storage/event_log_storage.h"
#include "packages/event-logging/storage/sequence_storage.h"

namespace Korvin::Analytics::EventLogging {

class EventLoggerManagerImpl : public std::enable_shared_from_this<EventLoggerManagerImpl> {
public:
    EventLoggerManagerImpl(EventLoggers eventLoggers, const EventLogClientConfig& clientConfig,
                           std::shared_ptr<IInternetConnectivity> connectivity,
                           std::shared_ptr<EventLogStorage> storage, std::shared_ptr<ITimeProvider> clock,
                           SequenceStorage sequence, Session::IAuthSessionStorage& session,
                           const EventLoggingAutoTrackOptions& autoTrack);

    void SendGameEvent(const std::string& eventName, const Engine::Json& parameters,
                       std::vector<EventLogItemTrace> itemTraceList, LoggerOptions options);
    void SetUserId(const std::string& userId);
    // Ends its subscriptions and its run.
    void Dispose();
    bool IsDisposed() const { return disposed; }

private:
    void BindEvents(const EventLoggingAutoTrackOptions& autoTrack);
    int NetworkStatus(bool online) const;
    void UpdateUserProperty();
    void SendGameEventWithEventLoggers(const GameEventLogData& event) const;
    void StartLoadAndSend();
    static Engine::Task<> RunLoadAndSendLoopAsync(std::shared_ptr<EventLoggerManagerImpl> client);

    EventLoggers eventLoggers;
    LoggerOptions defaultLoggerOptions;
    EventLogConfig config;
    // That of the latest event.
    EventLogUserProperty userProperty;
    EventLogUserPropertyBuilder userPropertyBuilder;
    std::shared_ptr<IInternetConnectivity> connectivity;
    std::shared_ptr<EventLogStorage> storage;
    std::shared_ptr<ITimeProvider> clock;
    SequenceStorage sequence;
    Session::IAuthSessionStorage& session;
    std::vector<Engine::Subscription> bindings;
    bool disposed = false;
};

}  // namespace Korvin::Analytics::EventLogging
