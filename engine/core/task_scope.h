// The owner of tasks that nobody awaits. They end with the scope, and their exceptions are logged.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/task.h"

namespace Engine {

// Names a task within its scope. The default value names none.
enum class TaskId : std::uint64_t {};

class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { StopAll(); }

    TaskId Start(Task<> task);
    template <class T>
    TaskId Start(Task<T> task) {
        return Start(DropResult(std::move(task)));
    }

    // A task may stop itself: it then runs on to its next wait.
    void Stop(TaskId id);
    void StopAll();

    bool IsRunning(TaskId id) const;
    bool IsIdle() const;

private:
    struct Entry {
        TaskId Id;
        Task<> Work;
    };

    template <class T>
    static Task<> DropResult(Task<T> task) {
        co_await task;
    }
    void DropFinished();

    std::vector<Entry> entries;
};

// Owns the flows that must outlive every scene, until the application quits. They hold handles, not pointers.
TaskScope& ApplicationTasks();

}  // namespace Engine
