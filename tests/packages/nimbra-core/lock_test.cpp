/*
 * Checks who gets a lock or a semaphore permit, and when, by holding scopes and looking at the
 * tasks that wait for others. A task starts without being awaited, so calling an Enter method
 * already takes a place in the queue. Resetting a scope, or assigning an empty task over the one
 * that holds it, gives the place back.
 */
#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "packages/nimbra-core/async_reader_writer_lock.h"
#include "packages/nimbra-core/semaphore_scope.h"
#include "tests/support/engine/engine_test.h"

namespace Nimbra::V2::Core {
namespace {

using namespace Engine;
using namespace Testing;

struct Locks : EngineTest {
    AsyncReaderWriterLock lock;
};

TEST_F(Locks, WaitersAreServedInOrderWithReadersTogether) {
    auto holder = lock.EnterWriteScopeAsync().Result();
    auto a = lock.EnterReadScopeAsync(), b = lock.EnterReadScopeAsync();
    auto writer = lock.EnterWriteScopeAsync();
    auto c = lock.EnterReadScopeAsync();
    EXPECT_FALSE(a.IsDone());

    holder.Reset();
    ASSERT_TRUE(a.IsDone() && b.IsDone());
    // The finished task still owns its scope, so dropping the task leaves the lock.
    a = {};
    // The writer still waits for b, and c waits behind the writer although only a reader holds the
    // lock.
    EXPECT_FALSE(writer.IsDone() || c.IsDone());
    b = {};
    EXPECT_TRUE(writer.IsDone() && !c.IsDone());
    writer = {};
    EXPECT_TRUE(c.IsDone());
}

TEST_F(Locks, AWaiterThatGivesUpOnlyLeavesTheQueue) {
    auto holder = lock.EnterReadScopeAsync().Result();
    auto writer = lock.EnterWriteScopeAsync(TimeSpan::FromSeconds(1));
    auto queued = lock.EnterReadScopeAsync();
    EXPECT_FALSE(Await(std::move(writer)));
    // The writer's time-out has not let the reader behind it in by this point; it is in once the
    // next read scope below is granted.
    EXPECT_FALSE(queued.IsDone());

    auto destroyed = lock.EnterWriteScopeAsync();
    destroyed = {};
    EXPECT_TRUE(Await(lock.EnterReadScopeAsync()));
    EXPECT_TRUE(queued.IsDone());
}

TEST_F(Locks, TimeOutsHaveTheirSpecialValues) {
    // A zero time-out gives an empty scope even on a free lock. Minus one millisecond is accepted
    // and enters; minus two is out of range.
    EXPECT_FALSE(Await(lock.EnterReadScopeAsync(TimeSpan())));
    EXPECT_TRUE(Await(lock.EnterReadScopeAsync(TimeSpan::FromMilliseconds(-1))));
    EXPECT_THROW((void)Await(lock.EnterReadScopeAsync(TimeSpan::FromMilliseconds(-2))),
                 ArgumentOutOfRangeException);
}

TEST_F(Locks, ASemaphoreScopeIsEmptyWhenTheWaitIsGivenUp) {
    AsyncSemaphore semaphore(2);
    auto first = Await(SemaphoreScope::GetAsync(&semaphore, 0));
    const auto second = Await(SemaphoreScope::GetAsync(&semaphore));
    EXPECT_TRUE(first && second);
    // Both permits are held, so this wait runs out and yields an empty scope instead of throwing.
    EXPECT_FALSE(Await(SemaphoreScope::GetAsync(&semaphore, 100)));
    // Thirty days are 2,592,000,000 ms, more than the 2,147,483,647 that a 32-bit int holds.
    EXPECT_THROW((void)Await(SemaphoreScope::GetAsync(&semaphore, TimeSpan::FromDays(30))),
                 OverflowException);
    auto third = SemaphoreScope::GetAsync(&semaphore);
    first.Reset();
    EXPECT_TRUE(Await(std::move(third)));
}

}  // namespace
}  // namespace Nimbra::V2::Core
