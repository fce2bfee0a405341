// A queue of waiting tasks: the one place where tasks are suspended and resumed. `co_await list.Wait()`
// joins it, and a task that is destroyed leaves it. Tasks still in it when it is destroyed never resume.
#pragma once

#include <coroutine>

namespace Engine {

class WaitList {
public:
    class [[nodiscard]] Waiter {
    public:
        Waiter(const Waiter&) = delete;
        ~Waiter() { Unlink(); }

        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<> waiting);
        void await_resume() const {}

    private:
        friend class WaitList;
        explicit Waiter(WaitList* list) : list(list) {}
        void Unlink();

        WaitList* list;
        Waiter* previous = this;
        Waiter* next = this;
        std::coroutine_handle<> frame;
    };

    Waiter Wait() { return Waiter(this); }
    bool IsEmpty() const { return ring.next == &ring; }

    // Resumes the tasks that wait now, in order; one that waits again stays for the next call. They may
    // destroy the list.
    void ResumeAll();
    // Moves every waiting task to the end of another list.
    void MoveTo(WaitList& other);

private:
    Waiter ring{nullptr};
};

}  // namespace Engine
