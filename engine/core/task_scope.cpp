#include "engine/core/task_scope.h"

#include <algorithm>

namespace Engine {

// Freeing a task runs destructors that may use the scope, so a task always leaves the list before it goes.

TaskId TaskScope::Start(Task<> task) {
    static std::uint64_t lastId = 0;
    if (task.IsDone()) return {};

    DropFinished();
    task.promise->LogErrors();
    entries.push_back({TaskId{++lastId}, std::move(task)});
    return entries.back().Id;
}

void TaskScope::Stop(TaskId id) {
    const auto found = std::ranges::find(entries, id, &Entry::Id);
    if (found == entries.end()) return;
    const Task<> stopped = std::move(found->Work);
    entries.erase(found);
}

void TaskScope::StopAll() {
    while (!entries.empty()) Stop(entries.back().Id);
}

bool TaskScope::IsRunning(TaskId id) const {
    const auto found = std::ranges::find(entries, id, &Entry::Id);
    return found != entries.end() && !found->Work.IsDone();
}

bool TaskScope::IsIdle() const {
    return std::ranges::all_of(entries, &Task<>::IsDone, &Entry::Work);
}

void TaskScope::DropFinished() {
    std::vector<Task<>> finished;
    for (Entry& entry : entries) {
        if (entry.Work.IsDone()) finished.push_back(std::move(entry.Work));
    }
    std::erase_if(entries, [](const Entry& entry) { return entry.Work.IsDone(); });
}

TaskScope& ApplicationTasks() {
    static TaskScope& tasks = *new TaskScope;
    return tasks;
}

}  // namespace Engine
