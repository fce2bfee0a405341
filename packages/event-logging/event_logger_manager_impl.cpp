/*
 * Stamps each event with the network status, a sequence number and the user's current properties,
 * then gives it to the sinks when online or to the storage when offline. An online send and a
 * regained connection also start a run, which takes stored events one by one and passes them to
 * the same sinks. The storage is registered with EventSendingFailHandler as well, so events
 * reported there wait for a later run. One lock for all clients keeps two runs from overlapping.
 */
#include "packages/event-logging/event_logger_manager_impl.h"

#include "engine/core/async_semaphore.h"
#include "engine/core/format.h"
#include "engine/core/task_scope.h"
#include "packages/event-logging/event_logging_klog.h"

namespace Korvin::Analytics::EventLogging {

using namespace Engine;

namespace {
// Shared with the clients that came before, whose runs may still be ending.
AsyncSemaphore sendRunLock;
}  // namespace

// The builder is filled from the member userProperty, so that must stay declared before
// userPropertyBuilder in the class. The session is held by reference and must outlive the client.
EventLoggerManagerImpl::EventLoggerManagerImpl(EventLoggers eventLoggers,
                                               const EventLogClientConfig& clientConfig,
                                               std::shared_ptr<IInternetConnectivity> connectivity,
                                               std::shared_ptr<EventLogStorage> storage,
                                               std::shared_ptr<ITimeProvider> clock, SequenceStorage sequence,
                                               Session::IAuthSessionStorage& session,
                                               const EventLoggingAutoTrackOptions& autoTrack)
    : eventLoggers(std::move(eventLoggers)),
      defaultLoggerOptions(clientConfig.DefaultLoggerOptions),
      config(clientConfig.EventLogConfig),
      userProperty(clientConfig.EventLogUserProperty),
      userPropertyBuilder(EventLogUserPropertyBuilder().From(userProperty)),
      connectivity(std::move(connectivity)),
      storage(std::move(storage)),
      clock(std::move(clock)),
      sequence(std::move(sequence)),
      session(session) {
    // StartLoadAndSend needs shared_from_this, which works only once a shared pointer owns the
    // object. The constructor may therefore subscribe, but must not start a run itself.
    BindEvents(autoTrack);
}

void EventLoggerManagerImpl::BindEvents(const EventLoggingAutoTrackOptions& autoTrack) {
    // The subscription keeps the bare pointer `name`, so pass only constants that outlive the
    // client.
    const auto track = [this](bool wanted, Event<>& change, const char* name) {
        if (!wanted) return;
        bindings.push_back(
            change.Subscribe([this, name] { SendGameEvent(name, nullptr, {}, LoggerOptions::Default); }));
    };
    track(autoTrack._trackSessionStart, session.SessionStarted, EventNameConst::SessionStart);
    track(autoTrack._trackSessionPause, session.BeforeSessionPause, EventNameConst::SessionPause);
    track(autoTrack._trackSessionResume, session.SessionResumed, EventNameConst::SessionResume);
    track(autoTrack._trackSessionEnd, session.BeforeSessionEnd, EventNameConst::SessionEnd);
    bindings.push_back(connectivity->ConnectedEvent().Subscribe([this] { StartLoadAndSend(); }));
    // Captures the storage and not the client, so the handler stays usable after the client is
    // gone and does not keep it alive.
    EventSendingFailHandler::SetOnEventSendingFail(
        [storage = storage](const GameEventLogData& event) { storage->ScheduleEventLogSave(event); });
}

void EventLoggerManagerImpl::Dispose() {
    // Ending the subscriptions stops new triggers; the flag is for a run already under way, which
    // owns the client and looks at it before each load.
    bindings.clear();
    disposed = true;
}

void EventLoggerManagerImpl::SendGameEvent(const std::string& eventName, const Json& parameters,
                                           std::vector<EventLogItemTrace> itemTraceList,
                                           LoggerOptions options) {
    // Null counts as empty and passes, giving an event with only the stamped values. A number or a
    // text throws before a sequence number is used up.
    if (!parameters.is_object() && !parameters.empty()) {
        throw ArgumentException("The parameters of " + eventName + " are not an object.", "parameters");
    }
    // Read once, so that the status written into the event and the route chosen below agree even
    // if the connection changes in between.
    const bool online = connectivity->IsConnected();
    std::vector<EventLogParam> paramList;
    for (const auto& [name, value] : parameters.items()) paramList.push_back({name, value});
    paramList.push_back({EventKeyConst::NetworkStatus, NetworkStatus(online)});
    paramList.push_back({EventKeyConst::EventSequence, sequence.Next()});
    UpdateUserProperty();
    EventLoggingKLog::Verbose(Format("InternetConnectivity.IsConnected: {0}", online));

    // The event is complete before its route is chosen. A stored one is sent later as it stands,
    // with the status, number and time of its making. Options other than Default replace the
    // configured ones and are not added to them.
    const GameEventLogData event{
        eventName, std::move(paramList), std::move(itemTraceList),
        config,    userProperty,         options == LoggerOptions::Default ? defaultLoggerOptions : options};
    if (!online) return storage->ScheduleEventLogSave(event);
    SendGameEventWithEventLoggers(event);
    StartLoadAndSend();
}

// Tells the reader how far the event's times can be trusted.
int EventLoggerManagerImpl::NetworkStatus(bool online) const {
    // The two flags are separate bits, so each sum has one meaning: 0 is online and synchronised,
    // 1 only offline, 2 only unsynchronised, 3 both. One local time among the clock's and the
    // session start's is enough to set the second flag.
    constexpr int Offline = 1, Unsynchronised = 2;
    const bool synchronised = clock->IsServerTime() && session.SessionStartTimeInfo().IsServerTime;
    return (online ? 0 : Offline) + (synchronised ? 0 : Unsynchronised);
}

// A player who has logged out keeps the last user id.
void EventLoggerManagerImpl::UpdateUserProperty() {
    const auto accountId = session.TryGet<std::string>(Session::DataKeyConst::AccountId);
    if (accountId && *accountId != userProperty.UserId) SetUserId(*accountId);
    // The builder lives as long as the client, so fields not set here, such as the user id, carry
    // over from earlier events.
    userProperty = userPropertyBuilder.SetSessionId(session.IsSessionActive() ? session.SessionId() : "")
                       .SetSessionTime(session.SessionElapsedMilliSeconds())
                       .SetTime(clock->UtcNow())
                       .Build();
}

// Changes the id and the sequence's key suffix together. An id given by a caller lasts only until
// the next event if the session holds a different account id, because UpdateUserProperty then puts
// that one in its place.
void EventLoggerManagerImpl::SetUserId(const std::string& userId) {
    EventLoggingKLog::Verbose("userId: " + userId);
    userProperty = userPropertyBuilder.SetUserId(userId).Build();
    sequence.SetMemoKeySuffix(userId);
}

void EventLoggerManagerImpl::SendGameEventWithEventLoggers(const GameEventLogData& event) const {
    for (const auto& sink : eventLoggers) {
        // The try block stands inside the loop so that a sink that throws does not keep the event
        // from the sinks after it. The error is logged and goes no further.
        try {
            if (Overlap(sink->LoggerOption(), event.LoggerOptions)) sink->SendGameEvent(event);
        } catch (const std::exception& error) {
            EventLoggingKLog::Error(error.what());
        }
    }
}

void EventLoggerManagerImpl::StartLoadAndSend() {
    // What is taken from the folder now could no longer be delivered.
    if (!storage->IsQuitting()) ApplicationTasks().Start(RunLoadAndSendLoopAsync(shared_from_this()));
}

Task<> EventLoggerManagerImpl::RunLoadAndSendLoopAsync(std::shared_ptr<EventLoggerManagerImpl> client) {
    // Does not wait: a second run ends here at once, which makes it cheap to start one after every
    // online event. The lock is held across the waits below until the coroutine ends.
    const SemaphoreScope lock = sendRunLock.TryAcquire();
    if (!lock) co_return EventLoggingKLog::Verbose("RunLoadAndSendLoopAsync:: Already running");
    EventLoggingKLog::Verbose("RunLoadAndSendLoopAsync:: Start loop...");
    try {
        // Files beyond the limit stay for a later run, started by the next online event or
        // reconnection.
        for (int count = 0; count < MaxEventsPerRun; ++count) {
            // Checked anew for each event, since all three can change during the waits. A client
            // disposed while a load is pending still hands that one event to its sinks, then
            // stops.
            if (client->disposed || !client->connectivity->IsConnected() ||
                !client->storage->HasReadableLogFile())
                break;
            client->SendGameEventWithEventLoggers(co_await client->storage->LoadEventLogAsync());
            co_await DelayReal(FlushIntervalSeconds);
        }
    } catch (const std::exception& error) {
        EventLoggingKLog::Warning(error.what());
    }
    EventLoggingKLog::Verbose("RunLoadAndSendLoopAsync:: Finish loop");
}

}  // namespace Korvin::Analytics::EventLogging
