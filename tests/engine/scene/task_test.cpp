/*
 * Tests the coroutine tasks: what resumes them, what stops them, where their errors go, and how
 * events drop their handlers. A TaskScope owns the tasks started on it and ends them with itself,
 * while other tasks are held by the test that made them. RunFrames, RunSeconds and Await move time
 * on.
 */
#include <gmock/gmock.h>

#include "engine/core/completion_source.h"
#include "engine/core/errors.h"
#include "engine/core/event.h"
#include "engine/core/task_scope.h"
#include "engine/core/thread_pool.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "tests/support/engine/engine_test.h"

namespace {

using namespace Engine;
using namespace Testing;
using Tasks = EngineTest;

Task<> Then(Task<> wait, std::function<void()> action) {
    co_await wait;
    action();
}

Task<> FailNextFrame() {
    co_await NextFrame();
    throw InvalidOperationException("broken");
}

TEST_F(Tasks, ADestroyedTaskLeavesWhateverItWaitsOn) {
    const CompletionSource<> source;
    const auto never = [] { ADD_FAILURE() << "resumed"; };
    {
        TaskScope owner;
        owner.Start(Then(source.Wait(), never));
        owner.Start(Then(DelayReal(0.1), never));
        owner.Start(Then(OnPool([] {}), never));
    }
    source.TrySetResult();
    // Long enough for the 0.1 second delay to come due as well, with its task already gone.
    RunSeconds(1);
}

Task<> StopOwnerThenUse(TaskScope* owner, std::vector<int>* parentsLocal, int* steps) {
    co_await NextFrame();
    owner->StopAll();
    // `local` belongs to the waiting parent, so StopAll must not free the parent's frame while its
    // child is still running.
    parentsLocal->push_back(++*steps);
}

Task<> AwaitChildThatStopsUs(TaskScope* owner, int* steps) {
    std::vector<int> local{0};
    co_await StopOwnerThenUse(owner, &local, steps);
    ++*steps;
}

TEST_F(Tasks, ATaskStoppedFromWithinRunsToItsNextWaitOnly) {
    TaskScope owner;
    int steps = 0;
    owner.Start(AwaitChildThatStopsUs(&owner, &steps));
    RunFrames(3);
    // The child's step counts; the parent's would make it 2.
    EXPECT_EQ(steps, 1);
}

TEST_F(Tasks, AnErrorReachesItsWaiterOrElseTheLog) {
    EXPECT_THROW(Await(FailNextFrame()), InvalidOperationException);
    EXPECT_THROW(Await(OnPool([] { throw IOException(); })), IOException);
    EXPECT_EQ(log.Errors(), "");

    TaskScope owner;
    owner.Start(FailNextFrame());
    RunFrames();
    // Nobody awaits a task started on a scope, so its error goes to the log.
    EXPECT_EQ(log.Errors(), "broken\n");
}

TEST_F(Tasks, GameDelaysStandStillInAPauseAndRealOnesDoNot) {
    const Task<> game = DelayGame(0.5), real = DelayReal(0.5);
    Time::SetScale(0);
    RunFrames(30);
    EXPECT_TRUE(real.IsDone());
    Time::SetScale(2);
    // At scale 2, half a game second takes a quarter of a real one: 15 frames at 60 a second, so
    // 14 are one too few.
    RunFrames(14);
    EXPECT_FALSE(game.IsDone());
    RunFrames();
    EXPECT_TRUE(game.IsDone());
}

TEST_F(Tasks, CancellingOneWaiterLeavesTheOthersWaiting) {
    const CompletionSource<int> source;
    CancellationTokenSource timer;
    const auto linked = CancellationTokenSource::CreateLinked({timer.Token()});
    timer.CancelAfter(1);

    Task<int> patient = source.Wait();
    EXPECT_THROW(Await(source.Wait(linked.Token())), OperationCanceledException);
    EXPECT_TRUE(source.TrySetResult(7));
    EXPECT_FALSE(source.TrySetResult(8));
    // Ready without another frame: TrySetResult itself hands the value to the waiter.
    EXPECT_EQ(patient.Result(), 7);
}

Task<int> ReadContextAfterAWait(int value) {
    TaskContext::Set(std::make_shared<int>(value));
    co_await NextFrame();
    co_return *static_cast<int*>(TaskContext::Get().get());
}

TEST_F(Tasks, TheContextFollowsItsTaskAndNoOther) {
    // Both tasks set their context before either reads it, so a shared one would give the same
    // number twice.
    Task<int> first = ReadContextAfterAWait(1), second = ReadContextAfterAWait(2);
    EXPECT_EQ(TaskContext::Get(), nullptr);
    RunFrames();
    EXPECT_EQ(first.Result(), 1);
    EXPECT_EQ(second.Result(), 2);
    EXPECT_EQ(TaskContext::Get(), nullptr);
}

TEST_F(Tasks, OnlyAFinishedTaskHasAResult) {
    Task<> waiting = DelayReal(0.5);
    Task<int> reading = ReadContextAfterAWait(3);
    Task<int> empty;
    // `empty` was never given a coroutine and must throw like the unfinished ones.
    for (const auto& result : std::vector<std::function<void()>>{
             [&] { waiting.Result(); }, [&] { reading.Result(); }, [&] { empty.Result(); }}) {
        EXPECT_THAT(result, testing::Throws<InvalidOperationException>());
    }
    EXPECT_THAT([&] { waiting.Result(); },
                testing::ThrowsMessage<InvalidOperationException>(testing::HasSubstr("not done")));
    RunSeconds(1);
    EXPECT_NO_THROW(waiting.Result());
    EXPECT_EQ(reading.Result(), 3);
}

TEST(Events, HandlersEndWithTheirOwnerTheirKeyOrTheirSubscription) {
    Event<> event;
    std::string calls;
    Object lasting;
    auto dying = std::make_unique<Object>();
    event.Add(lasting, [&] { calls += 'a', dying.reset(); }, "first");
    event.Add(*dying, [&] { calls += 'b'; });
    Subscription subscription = event.Subscribe([&] { calls += 'c', event.Add([&] { calls += 'd'; }); });

    // The first handler destroys `dying`, so b is skipped within the same raise, and d, added
    // during it, waits for the next one.
    event.Raise();
    EXPECT_EQ(calls, "ac");
    event.Remove(lasting, "first");
    subscription.Reset();
    // a left by its key and c with its subscription; d has neither owner nor subscription and is
    // still there.
    event.Raise();
    EXPECT_EQ(calls, "acd");
}

}  // namespace
