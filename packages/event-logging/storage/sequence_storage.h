// Numbers the events of each hour, from 1. It reads the preferences once, before the user is known, and
// writes them under the user's id from then on: so numbers can repeat after a restart.
#pragma once

#include <memory>
#include <string>

#include "packages/event-logging/adapters.h"

namespace Korvin::Analytics::EventLogging {

class SequenceStorage {
public:
    explicit SequenceStorage(std::shared_ptr<ITimeProvider> clock);

    int Next();
    void Reset();
    void SetMemoKeySuffix(std::string value) { suffix = std::move(value); }
    std::string SequenceMemoKey() const { return "EventLogging.Storage.SequenceStorage._sequence." + suffix; }
    std::string LastResetTimeMemoKey() const {
        return "EventLogging.Storage.SequenceStorage._lastResetTime." + suffix;
    }

private:
    void Save() const;

    std::shared_ptr<ITimeProvider> clock;
    std::string suffix;
    int sequence = 0;
    Engine::DateTime lastResetTime;
};

}  // namespace Korvin::Analytics::EventLogging
