// A piece of behaviour or looks on a node, which owns it.
//
// A component may keep plain pointers to the other parts of its own template, which live and die with it.
// Everything else it keeps is a Handle.
#pragma once

#include <cstddef>

#include "engine/core/handle.h"
#include "engine/core/task_scope.h"

namespace Engine {

class Node;
class Visual;

class Component : public Object {
public:
    // Not yet available in the constructor.
    Node& GetNode() const { return *node; }

    // Its own switch. It is live while that is on and its node is active.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsLive() const { return live; }

    // Something that drawing reads here has changed; see Node::Edition.
    void NoteChange();

    // The task goes on while the node is inactive, and ends with the component or with its pooled life.
    template <class T>
    TaskId Run(Task<T> task) {
        return tasks.Start(std::move(task));
    }
    // A routine also ends when the node is deactivated.
    TaskId StartRoutine(Task<> routine);
    void Stop(TaskId id);
    bool IsRunning(TaskId id) const;
    void StopAllRoutines();

    // Spares the walk that draws the tree a dynamic cast for every component.
    virtual Visual* AsVisual() { return nullptr; }

protected:
    // Once, the first time the node is active, whether enabled or not. Within one activation, children wake
    // before their parents. An exception in any hook is logged.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only for a component that woke. Its tasks have ended; the rest of the tree still stands.
    virtual void OnDestroy() {}
    virtual void OnParentChanged(bool /*keptWorldPlacement*/) {}

private:
    friend class Node;
    class Visual;
    friend class UpdateList;

    // Each frame while live, in the order of the frame loop. These bodies take the component off the list for
    // that step, so that idle components cost nothing; they are private so that no override calls them.
    virtual void Update() { idleSteps |= 1; }
    virtual void Animate() { idleSteps |= 2; }
    virtual void LateUpdate() { idleSteps |= 4; }

    // Calls whatever hooks the present state of the node calls for. Safe to repeat and to re-enter.
    void Reconcile();
    void Call(void (Component::*hook)());
    void EndTasks();

    Node* node = nullptr;
    TaskScope tasks, routines;
    static constexpr std::size_t Unlisted = -1;
    std::size_t listIndex = Unlisted;
    unsigned char idleSteps = 0;
    bool enabled = true;
    bool awake = false;
    bool started = false;
    bool live = false;
};

}  // namespace Engine
