// Writes each event to the log, with the device id masked.
#pragma once

#include "packages/event-logging/event_logger.h"

namespace Korvin::Analytics::EventLogging {

class ConsoleEventLogger final : public IEventLogger {
public:
    LoggerOptions LoggerOption() const override { return LoggerOptions::Console; }
    void SendGameEvent(const GameEventLogData& event) override;
};

}  // namespace Korvin::Analytics::EventLogging
