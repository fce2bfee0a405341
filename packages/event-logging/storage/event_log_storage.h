// The events that wait on the device. They are written in the background at an even pace, and all at once
// when the app quits. Keep it in a shared pointer, since its runs hold on to it.
#pragma once

#include <deque>
#include <memory>
#include <random>

#include "engine/core/task_scope.h"
#include "packages/event-logging/adapters.h"
#include "packages/event-logging/storage/game_event_data_serializer.h"
#include "packages/event-logging/storage/local_storage.h"

namespace Korvin::Analytics::EventLogging {

// The pace of saving and of sending, so that a backlog floods neither the disk nor the sinks.
inline constexpr int MaxEventsPerRun = 127;
inline constexpr double FlushIntervalSeconds = 0.1;

class EventLogStorage : public std::enable_shared_from_this<EventLogStorage> {
public:
    static constexpr int MaxFileCount = 8192;

    EventLogStorage(std::shared_ptr<ITimeProvider> clock,
                    std::shared_ptr<const IGameEventDataSerializable> serializer);

    Engine::Event<const GameEventLogData&> SavedEventLogEvent;

    void ScheduleEventLogSave(GameEventLogData event);
    Engine::Task<> SaveEventLogAsync(GameEventLogData event);
    // Takes one event out of the folder. A damaged file is gone too when this throws.
    Engine::Task<GameEventLogData> LoadEventLogAsync();
    bool HasReadableLogFile() const { return folder.HasLoadableData(); }
    int LogFileCount() const { return folder.CurrentFileCount(); }
    Engine::Task<> ClearAllAsync();
    // Waits for the save run in progress.
    Engine::Task<> DisposeAsync();
    std::string GenerateEventLogSaveKey();
    bool IsQuitting() const { return quitting; }

private:
    static Engine::Task<> RunUntilQueueIsEmpty(std::shared_ptr<EventLogStorage> storage);
    Engine::Task<> RunSaveLoopAsync();
    GameEventLogData TakeNext();
    void WriteOutQueue();

    std::shared_ptr<ITimeProvider> clock;
    std::shared_ptr<const IGameEventDataSerializable> serializer;
    LocalStorage folder{MaxFileCount};
    std::deque<GameEventLogData> queue;
    std::mt19937 random{std::random_device{}()};
    Engine::TaskId saving{};
    bool quitting = false;
    Engine::Subscription watchingQuit;
};

}  // namespace Korvin::Analytics::EventLogging
