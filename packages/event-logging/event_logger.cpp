#include "packages/event-logging/event_logger.h"

#include "packages/event-logging/event_logging_klog.h"

namespace Korvin::Analytics::EventLogging {
namespace {
std::function<void(const GameEventLogData&)> onEventSendingFail;
}

void IEventLogger::SendCustomEvent(const std::string&, const std::string&, const Engine::Json&,
                                   const EventLogConfig&, const EventLogUserProperty&) {
    EventLoggingKLog::Warning("No logger supported");
}

void IEventLogger::RetryLater(GameEventLogData event) const {
    event.LoggerOptions = LoggerOption();
    EventSendingFailHandler::HandleSendFailure(event);
}

void EventSendingFailHandler::SetOnEventSendingFail(std::function<void(const GameEventLogData&)> callback) {
    onEventSendingFail = std::move(callback);
}

void EventSendingFailHandler::HandleSendFailure(const GameEventLogData& event) {
    if (onEventSendingFail) onEventSendingFail(event);
}

}  // namespace Korvin::Analytics::EventLogging
