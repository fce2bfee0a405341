/*
 * Dumps each event's payload to the log as indented JSON.
 */
#include "packages/event-logging/sinks/console_event_logger.h"

#include "packages/event-logging/event_logging_klog.h"

namespace Korvin::Analytics::EventLogging {

void ConsoleEventLogger::SendGameEvent(const GameEventLogData& event) {
    Engine::Json payload = EventPayloadFactory::CreateGameEventPayload(event);
    // Masks this payload only; the event given to other sinks is unchanged.
    payload[EventKeyConst::Uuid] = "***";
    EventLoggingKLog::Info(Engine::DumpJson(payload, 2));
}

}  // namespace Korvin::Analytics::EventLogging
