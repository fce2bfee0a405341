#include "packages/event-logging/storage/sequence_storage.h"

#include "engine/host/preferences.h"

namespace Korvin::Analytics::EventLogging {

using namespace Engine;

SequenceStorage::SequenceStorage(std::shared_ptr<ITimeProvider> timeProvider)
    : clock(std::move(timeProvider)) {
    sequence = Preferences::GetInt(SequenceMemoKey());
    const std::string stored = Preferences::GetString(LastResetTimeMemoKey(), clock->UtcNow().ToString("O"));
    lastResetTime = DateTime::TryParse(stored).value_or(DateTime::MinValue());
}

int SequenceStorage::Next() {
    const DateTime now = clock->UtcNow();
    if (now.Date() != lastResetTime.Date() || now.Hour() != lastResetTime.Hour()) Reset();
    ++sequence;
    Save();
    return sequence;
}

void SequenceStorage::Reset() {
    lastResetTime = clock->UtcNow();
    sequence = 0;
    Save();
}

void SequenceStorage::Save() const {
    Preferences::SetInt(SequenceMemoKey(), sequence);
    Preferences::SetString(LastResetTimeMemoKey(), lastResetTime.ToString("O"));
}

}  // namespace Korvin::Analytics::EventLogging
