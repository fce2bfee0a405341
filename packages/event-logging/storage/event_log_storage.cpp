#include "packages/event-logging/storage/event_log_storage.h"

#include "engine/core/async_semaphore.h"
#include "engine/core/format.h"
#include "engine/core/thread_pool.h"
#include "engine/scene/frame_loop.h"
#include "packages/event-logging/event_logging_klog.h"

namespace Korvin::Analytics::EventLogging {

using namespace Engine;

namespace {
AsyncSemaphore saveRunLock;
}

EventLogStorage::EventLogStorage(std::shared_ptr<ITimeProvider> clock,
                                 std::shared_ptr<const IGameEventDataSerializable> serializer)
    : clock(std::move(clock)), serializer(std::move(serializer)) {
    watchingQuit = FrameLoop::Quitting().Subscribe([this] {
        quitting = true;
        WriteOutQueue();
    });
}

void EventLogStorage::ScheduleEventLogSave(GameEventLogData event) {
    queue.push_back(std::move(event));
    if (quitting) return WriteOutQueue();
    if (ApplicationTasks().IsRunning(saving)) return EventLoggingKLog::Verbose("Already running");
    saving = ApplicationTasks().Start(RunUntilQueueIsEmpty(shared_from_this()));
}

Task<> EventLogStorage::RunUntilQueueIsEmpty(std::shared_ptr<EventLogStorage> storage) {
    while (!storage->queue.empty()) co_await storage->RunSaveLoopAsync();
}

Task<> EventLogStorage::RunSaveLoopAsync() {
    const SemaphoreScope lock = co_await saveRunLock.WaitAsync();
    EventLoggingKLog::Verbose("Start loop");
    try {
        for (int count = 0; count < MaxEventsPerRun && !queue.empty(); ++count) {
            co_await SaveEventLogAsync(TakeNext());
            co_await DelayReal(FlushIntervalSeconds);
        }
    } catch (const std::exception& error) {
        EventLoggingKLog::Warning(error.what());
    }
    EventLoggingKLog::Verbose("Finish loop");
}

void EventLogStorage::WriteOutQueue() {
    while (!queue.empty()) {
        try {
            folder.Save(GenerateEventLogSaveKey(), serializer->Serialize(TakeNext()));
        } catch (const std::exception& error) {
            EventLoggingKLog::Warning(error.what());
        }
    }
}

GameEventLogData EventLogStorage::TakeNext() {
    GameEventLogData event = std::move(queue.front());
    queue.pop_front();
    return event;
}

Task<> EventLogStorage::SaveEventLogAsync(GameEventLogData event) {
    const std::string key = GenerateEventLogSaveKey();
    const std::string subject = "eventName: " + event.EventName + ", saveKey: " + key;
    EventLoggingKLog::Verbose("Try to save... " + subject);
    co_await OnPool([folder = folder, key, data = serializer->Serialize(event)] { folder.Save(key, data); });
    EventLoggingKLog::Verbose("Saved completely, " + subject);
    SavedEventLogEvent.Raise(event);
}

Task<GameEventLogData> EventLogStorage::LoadEventLogAsync() {
    EventLoggingKLog::Verbose("Try to load...");
    // Not on the pool: quitting while the job ran would lose the event whose file it had just deleted.
    GameEventLogData event = serializer->Deserialize(folder.Dequeue());
    EventLoggingKLog::Verbose("Loaded completely, eventName: " + event.EventName);
    co_return event;
}

Task<> EventLogStorage::ClearAllAsync() {
    return OnPool([folder = folder] { folder.ClearAll(); });
}

Task<> EventLogStorage::DisposeAsync() {
    const SemaphoreScope lock = co_await saveRunLock.WaitAsync();
}

std::string EventLogStorage::GenerateEventLogSaveKey() {
    return Format("{0:O}{1:D6}", clock->UtcNow(), static_cast<int>(random() % 999'999));
}

}  // namespace Korvin::Analytics::EventLogging
