/*
 * Runs each frame as a fixed order of steps, with events between them where other code joins in.
 * An exception that escapes one of those events is logged, and the steps after it still run.
 * RequestQuit only sets a flag, which Step does not read.
 */
#include "engine/scene/frame_loop.h"

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/scene/update_list.h"

namespace Engine::FrameLoop {
namespace {

struct Events {
    Event<> ReadingInput, Animating, Settling, Quitting, Stopped;
    Event<bool> PauseChanged, FocusChanged;
};

Events& TheEvents() {
    // Never deleted, so the events can still be used while static objects are destroyed at exit.
    static Events& events = *new Events;
    return events;
}

bool quitRequested = false;

void RaiseAndLogErrors(const Event<>& event) {
    try {
        event.Raise();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace

void Step(double realSeconds) {
    Scheduler::BeginFrame(realSeconds);
    Scheduler::RunPosted();
    RaiseAndLogErrors(ReadingInput());
    UpdateList::RunStarts();
    UpdateList::RunUpdates();
    Scheduler::RunWaits();
    UpdateList::RunAnimation();
    // Follows the components' own animation and precedes the late updates, which thus see the
    // results of both.
    RaiseAndLogErrors(Animating());
    UpdateList::RunLateUpdates();
    Scheduler::RunEndOfFrameWaits();
    Node::FreeDoomed();
    // Waits until the component steps are over, so that no load is carried out between them.
    Scenes::CarryOutLoad();
    RaiseAndLogErrors(Settling());
}

Event<>& ReadingInput() {
    return TheEvents().ReadingInput;
}

Event<>& Animating() {
    return TheEvents().Animating;
}

Event<>& Settling() {
    return TheEvents().Settling;
}

Event<bool>& PauseChanged() {
    return TheEvents().PauseChanged;
}

Event<bool>& FocusChanged() {
    return TheEvents().FocusChanged;
}

Event<>& Quitting() {
    return TheEvents().Quitting;
}

Event<>& Stopped() {
    return TheEvents().Stopped;
}

void RequestQuit() {
    quitRequested = true;
}

bool IsQuitRequested() {
    return quitRequested;
}

void Shutdown() {
    // Raised while the scenes still stand, whereas Stopped comes once they and the scheduler are
    // down.
    RaiseAndLogErrors(Quitting());
    ApplicationTasks().StopAll();
    Scenes::DestroyEverything();
    Scheduler::Shutdown();
    RaiseAndLogErrors(Stopped());
    quitRequested = false;
}

}  // namespace Engine::FrameLoop
