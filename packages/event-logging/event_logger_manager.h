// The one entry for analytics events. Nobody waits for delivery: an event goes to its sinks at once, or is
// stored on the device until that is online again. Main thread only.
#pragma once

#include "packages/event-logging/event_log_client_config.h"
#include "packages/event-logging/event_logger.h"

namespace Korvin::Analytics::EventLogging {
namespace EventLoggerManager {

bool IsInitialized();
// Takes the place of an earlier client. The operations below throw InvalidOperationException before it.
void Initialize(EventLoggers eventLoggers, const EventLogClientConfig& clientConfig);

// `parameters` is a JSON object, whose order is kept, or null.
void SendGameEvent(const std::string& eventName, const Engine::Json& parameters,
                   LoggerOptions loggerOptions = LoggerOptions::Default);
void SendGameEvent(const std::string& eventName, LoggerOptions loggerOptions = LoggerOptions::Default);
void SendItemTraceEvent(const Engine::Json& parameters, std::vector<EventLogItemTrace> itemTraceList,
                        LoggerOptions loggerOptions = LoggerOptions::Default);
void SetUserId(const std::string& userId);

// Tells the attribution SDK of a new account. Before Initialize it does nothing.
void ReportSignUp();

}  // namespace EventLoggerManager

}  // namespace Korvin::Analytics::EventLogging
