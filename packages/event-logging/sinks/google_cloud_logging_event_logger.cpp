/*
 * Queues events and posts them in order of arrival from a single background task. SendGameEvent
 * appends to the queue and starts the task if none is running; the task posts the front event
 * until the queue is empty. Quitting moves the rest of the queue to RetryLater and stops the task,
 * and later events take that way directly.
 */
#include "packages/event-logging/sinks/google_cloud_logging_event_logger.h"

#include "engine/core/format.h"
#include "engine/core/waits.h"
#include "engine/net/services_address.h"
#include "engine/scene/frame_loop.h"
#include "packages/event-logging/event_logging_klog.h"
#include "packages/event-logging/event_logging_settings.h"
#include "packages/http/korvin_web_request_builder.h"

namespace Korvin::Analytics::EventLogging {

using namespace Engine;

GoogleCloudLoggingEventLogger::GoogleCloudLoggingEventLogger()
    : webRequest(Scripting::KorvinHttp::KorvinWebRequestBuilder()
                     .UseBaseAddress(Uri::ParseAbsolute(
                         ServicesAddress::Expand(EventLoggingSettings::Required().CloudLoggingBaseUrl)))
                     .UseKorvinHeaders()
                     .UseRequestResponseVerboseLogging(EventLoggingKLog::Logger())
                     .Build()) {
    // At quit the queue is stored with the record still in flight, so that record may arrive twice.
    watchingQuit = FrameLoop::Quitting().Subscribe([this] {
        quitting = true;
        for (GameEventLogData& event : std::exchange(queue, {})) RetryLater(std::move(event));
        // Needed after the queue is emptied: a task that resumed from its post would pop from an
        // empty queue.
        ApplicationTasks().Stop(flushing);
    });
}

Json GoogleCloudLoggingEventLogger::ToRequestPayload(const GameEventLogData& event) {
    // The payload is turned into text first, so "data" holds a string of JSON and not a nested
    // object.
    return {{"data", Stringifier::FromObject(EventPayloadFactory::CreateGameEventPayload(event))}};
}

void GoogleCloudLoggingEventLogger::SendGameEvent(const GameEventLogData& event) {
    if (quitting) return RetryLater(event);
    // Appended before the test, since a running task looks at the queue again after each post and
    // will find the event there.
    queue.push_back(event);
    if (ApplicationTasks().IsRunning(flushing)) return EventLoggingKLog::Verbose("Already flushing...");
    flushing = ApplicationTasks().Start(FlushEventPayloadQueue(shared_from_this()));
}

Task<> GoogleCloudLoggingEventLogger::FlushEventPayloadQueue(
    std::shared_ptr<GoogleCloudLoggingEventLogger> sink) {
    EventLoggingKLog::Verbose("Start flushing...");
    // The session's last event is made as the app quits. Posted at once, it would be both sent and stored.
    co_await NextFrame();
    while (!sink->queue.empty()) co_await sink->PostFirst();
    EventLoggingKLog::Verbose("Finish flushing...");
}

Task<> GoogleCloudLoggingEventLogger::PostFirst() {
    constexpr double PauseSeconds = 0.1;
    // A copy, because the entry is popped before its last use and quitting may empty the queue
    // during the wait.
    const GameEventLogData event = queue.front();
    // Stays empty if the post throws. Empty does not equal 0, so such an event is neither
    // rescheduled nor followed by the pause. Any status other than 0 is final: a 500 is not sent
    // again.
    std::optional<int> status;
    try {
        status = (co_await webRequest.PostAsync("/", ToRequestPayload(event))).StatusCode;
    } catch (const std::exception& error) {
        EventLoggingKLog::Error(error.what());
    }
    // Done before the pause below, so that quitting during the pause does not store an event that
    // has already been answered.
    queue.pop_front();
    if (status == 0) {
        EventLoggingKLog::Warning(
            "Response status code is not set, indicating a potential network failure. "
            "Rescheduling event for resend. Event Name: " +
            event.EventName);
        RetryLater(event);
    }
    if (status) co_await DelayGame(PauseSeconds);
    EventLoggingKLog::Verbose(
        Format("Send event success: {0}, eventName: {1}", status == 200, event.EventName));
}

}  // namespace Korvin::Analytics::EventLogging
