#include "engine/core/wait_list.h"

namespace Engine {

void WaitList::Waiter::await_suspend(std::coroutine_handle<> waiting) {
    frame = waiting;
    next = &list->ring;
    previous = next->previous;
    previous->next = this;
    next->previous = this;
}

void WaitList::Waiter::Unlink() {
    previous->next = next;
    next->previous = previous;
    previous = next = this;
}

void WaitList::ResumeAll() {
    WaitList due;
    MoveTo(due);
    while (!due.IsEmpty()) {
        Waiter* const first = due.ring.next;
        first->Unlink();
        first->frame.resume();
    }
}

void WaitList::MoveTo(WaitList& other) {
    if (IsEmpty()) return;
    ring.next->previous = other.ring.previous;
    other.ring.previous->next = ring.next;
    ring.previous->next = &other.ring;
    other.ring.previous = ring.previous;
    ring.previous = ring.next = &ring;
}

}  // namespace Engine
