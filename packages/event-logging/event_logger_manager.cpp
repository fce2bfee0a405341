/*
 * Keeps the process's one client behind free functions. Initialize builds the client and its
 * collaborators, and the sending functions reach it through Client(), which throws while there is
 * none. When the frame loop stops, the client is disposed and dropped, so sending after that
 * throws again until a new Initialize.
 */
#include "packages/event-logging/event_logger_manager.h"

#include "engine/scene/frame_loop.h"
#include "packages/event-logging/event_logger_manager_impl.h"
#include "packages/event-logging/event_logging_klog.h"

namespace Korvin::Analytics::EventLogging {
namespace {

std::shared_ptr<EventLoggerManagerImpl> instance;

EventLoggerManagerImpl& Client() {
    if (instance) return *instance;
    throw EventLoggingKLog::Fatal(Engine::InvalidOperationException(
        "EventLoggerManager is not initialized. Please call EventLoggerManager.Initialize at first."));
}

}  // namespace

bool EventLoggerManager::IsInitialized() {
    return instance != nullptr;
}

void EventLoggerManager::Initialize(EventLoggers eventLoggers, const EventLogClientConfig& clientConfig) {
    const auto connectivity = std::make_shared<InternetConnectivity>();
    const auto clock = std::make_shared<ServerTimeProvider>();
    // One clock object goes to the storage, the sequence and the client, so all three take their
    // time from the same source.
    const auto storage =
        std::make_shared<EventLogStorage>(clock, std::make_shared<GameEventDataSerializer>());
    Session::IAuthSessionStorage& session = Session::AuthSessionStorage::DefaultInstance();
    const auto autoTrack = EventLoggingAutoTrackOptions::GetOrLoad();

    // The manager serves the application's run, as the session storage that it reads does.
    static const Engine::Subscription forgetting = Engine::FrameLoop::Stopped().Subscribe([] {
        // The lambda reads the global, so the subscription made once, at the first Initialize,
        // serves whichever client is current when the loop stops.
        if (instance) instance->Dispose();
        instance = nullptr;
    });
    // Dropping the pointer is not enough, since a run may still own the old client. Unless
    // disposed first, it would go on turning session changes into events beside the new one.
    if (instance) instance->Dispose();
    instance = std::make_shared<EventLoggerManagerImpl>(
        std::move(eventLoggers), clientConfig, connectivity, storage, clock, SequenceStorage(clock), session,
        autoTrack ? *autoTrack : EventLoggingAutoTrackOptions());
}

void EventLoggerManager::SendGameEvent(const std::string& eventName, const Engine::Json& parameters,
                                       LoggerOptions loggerOptions) {
    Client().SendGameEvent(eventName, parameters, {}, loggerOptions);
}

void EventLoggerManager::SendGameEvent(const std::string& eventName, LoggerOptions loggerOptions) {
    // The null pointer becomes a null JSON value, which the client accepts as an event without
    // parameters.
    Client().SendGameEvent(eventName, nullptr, {}, loggerOptions);
}

void EventLoggerManager::SendItemTraceEvent(const Engine::Json& parameters,
                                            std::vector<EventLogItemTrace> itemTraceList,
                                            LoggerOptions loggerOptions) {
    Client().SendGameEvent(EventNameConst::ItemTrace, parameters, std::move(itemTraceList), loggerOptions);
}

void EventLoggerManager::ReportSignUp() {
    if (IsInitialized()) SendGameEvent("af_sign_up", WithConsoleOutsideProduction(LoggerOptions::AppsFlyer));
}

void EventLoggerManager::SetUserId(const std::string& userId) {
    Client().SetUserId(userId);
}

}  // namespace Korvin::Analytics::EventLogging
