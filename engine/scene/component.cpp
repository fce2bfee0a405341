/*
 * Turns a component's switch and its node's state into hook calls: Reconcile compares what should
 * hold with the flags for what has been done, and makes up the difference.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/update_list.h"

namespace Engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    if (node) Reconcile();
}

void Component::NoteChange() {
    if (node) node->NoteChange();
}

TaskId Component::StartRoutine(Task<> routine) {
    // On an inactive node the routine is not started, and the id is empty.
    return node->ActiveInHierarchy() ? routines.Start(std::move(routine)) : TaskId{};
}

void Component::Stop(TaskId id) {
    // The id does not say which scope holds the task, so both are asked.
    tasks.Stop(id);
    routines.Stop(id);
}

bool Component::IsRunning(TaskId id) const {
    return tasks.IsRunning(id) || routines.IsRunning(id);
}

void Component::StopAllRoutines() {
    routines.StopAll();
}

void Component::Reconcile() {
    if (node->ActiveInHierarchy() && !awake) {
        // Set before the hook runs, so that a hook that leads back here does not wake it twice.
        awake = true;
        Call(&Component::Awake);
    }
    if (!node->ActiveInHierarchy()) routines.StopAll();

    // Asks the node again, since Awake may have changed its state.
    if (live == (enabled && node->ActiveInHierarchy())) return;
    live = !live;
    node->NoteChange();
    if (live) {
        UpdateList::Add(*this);
    } else {
        UpdateList::Remove(*this);
    }
    Call(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

void Component::EndTasks() {
    routines.StopAll();
    tasks.StopAll();
}

}  // namespace Engine
