// Passes events to the analytics SDK. Until that is ready they are stored for later.
#pragma once

#include <map>

#include "engine/core/task_scope.h"
#include "packages/event-logging/event_logger.h"

namespace Korvin::Analytics::EventLogging {

class FirebaseAnalyticsEventLogger final : public IEventLogger {
public:
    // Begins to check that the SDK can be used.
    FirebaseAnalyticsEventLogger();

    LoggerOptions LoggerOption() const override { return LoggerOptions::FirebaseAnalytics; }
    void SendGameEvent(const GameEventLogData& event) override;

private:
    static Engine::Task<> TryInitialize(std::shared_ptr<bool> initialized);
    void UpdateUserProperty(const EventLogConfig& config, const EventLogUserProperty& user);
    // Remembers the value, and tells whether the SDK has yet to hear of it.
    bool Upsert(const std::string& name, const std::string& value);

    // Shared with the check, which may outlast the sink.
    std::shared_ptr<bool> initialized = std::make_shared<bool>(false);
    std::map<std::string, std::string> userPropertyCache;
};

}  // namespace Korvin::Analytics::EventLogging
