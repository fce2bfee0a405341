// Passes events to the attribution SDK, with every value as text.
#pragma once

#include "packages/event-logging/event_logger.h"

namespace Korvin::Analytics::EventLogging {

class AppsFlyerEventLogger final : public IEventLogger {
public:
    LoggerOptions LoggerOption() const override { return LoggerOptions::AppsFlyer; }
    // A parameter named like another, or like one of the values that it adds, is an ArgumentException.
    void SendGameEvent(const GameEventLogData& event) override;
    bool IsAppsflyerInitialized() const;
    void UpdateCustomUserId(const std::string& userId);

private:
    std::string customUserId;
};

}  // namespace Korvin::Analytics::EventLogging
