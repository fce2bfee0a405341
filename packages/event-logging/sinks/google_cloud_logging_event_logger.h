// Posts events to the cloud's logging endpoint, one at a time. An event that gets no answer is stored for
// later, and so is whatever is unanswered when the app quits; one that is refused is dropped. Keep it in a
// shared pointer.
#pragma once

#include <deque>

#include "engine/core/task_scope.h"
#include "packages/event-logging/event_logger.h"
#include "packages/http/korvin_web_request.h"

namespace Korvin::Analytics::EventLogging {

class GoogleCloudLoggingEventLogger final
    : public IEventLogger,
      public std::enable_shared_from_this<GoogleCloudLoggingEventLogger> {
public:
    GoogleCloudLoggingEventLogger();

    LoggerOptions LoggerOption() const override { return LoggerOptions::GoogleCloudLogging; }
    void SendGameEvent(const GameEventLogData& event) override;
    static Engine::Json ToRequestPayload(const GameEventLogData& event);

private:
    static Engine::Task<> FlushEventPayloadQueue(std::shared_ptr<GoogleCloudLoggingEventLogger> sink);
    Engine::Task<> PostFirst();

    Scripting::KorvinHttp::KorvinWebRequest webRequest;
    // An event stays here until its answer has come.
    std::deque<GameEventLogData> queue;
    Engine::TaskId flushing{};
    bool quitting = false;
    Engine::Subscription watchingQuit;
};

}  // namespace Korvin::Analytics::EventLogging
