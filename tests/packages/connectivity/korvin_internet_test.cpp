/*
 * Runs KorvinInternet against a local ping service and checks its events, its cached state and the
 * timing of its checking loop. The fixture records the three events as words in one string, so a
 * comparison covers their order as well as their number. The loop pings the local services by
 * default, or the counting echo server when given its address, which lets a test tell the loop's
 * requests from others. The last test gives KorvinInternetCheckingLoop a slow watcher of its own
 * to measure the intervals.
 */
#include "packages/connectivity/korvin_internet.h"

#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/net/reachability.h"
#include "tests/support/echo/echo_server.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/services/local_services.h"

namespace Korvin::Scripting::InternetConnectivity {
namespace {

using namespace Engine;
using namespace Testing;
using Services::Condition;

class Connectivity : public EngineTest {
protected:
    Connectivity() {
        internet.OnConnectivityChanged.Add([this](bool online) { events += online ? "true " : "false "; });
        internet.OnConnected.Add([this] { events += "connected "; });
        internet.OnDisconnected.Add([this] { events += "disconnected "; });
    }
    std::string EventsWithin(double seconds) {
        RunSeconds(seconds);
        // Taking the string also empties it, so each call returns the events since the one before.
        return std::exchange(events, {});
    }

    LocalServices services;
    EchoServer counted;
    KorvinInternet internet;
    std::string events;
};

TEST_F(Connectivity, LosingTheServerAndFindingItAgainIsOneEventEachWay) {
    internet.StartCheckingLoop();
    // The state starts as connected, so a successful first ping raises no event.
    EXPECT_EQ(EventsWithin(9), "");
    services.SetCondition("ping", Condition::Down);
    EXPECT_EQ(EventsWithin(9), "false disconnected ");
    EXPECT_FALSE(internet.CachedConnectivity());
    // Any answer will do.
    services.SetCondition("ping", Condition::Failing);
    EXPECT_EQ(EventsWithin(9), "true connected ");
}

TEST_F(Connectivity, LosingTheNetworkIsNoticedAtOnceAndItsReturnAtTheNextPing) {
    internet.StartCheckingLoop(4000, counted.Url());
    RunSeconds(1);
    Reachability::SetReachable(false);
    // The loss shows within one frame, without waiting for a ping.
    EXPECT_EQ(EventsWithin(FrameLength), "false disconnected ");
    Reachability::SetReachable(true);
    // With pings at 0 and 4 seconds, this wait ends just after 3 seconds and sees nothing. The
    // next one passes 4 seconds and sees the return, so the server has received two requests.
    EXPECT_EQ(EventsWithin(2), "");
    EXPECT_EQ(EventsWithin(2), "true connected ");
    EXPECT_EQ(counted.Requests().size(), 2u);
}

TEST_F(Connectivity, ARestartDuringACheckLeavesOneWorkingLoop) {
    internet.StartCheckingLoop();
    // The first loop has just begun its check when it is replaced. The new one pings another
    // address at 0, 4 and 8 seconds, which makes three requests in nine seconds.
    internet.StartCheckingLoop(4000, counted.Url());
    RunSeconds(9);
    EXPECT_TRUE(internet.IsCheckingLoopRunning());
    EXPECT_EQ(counted.Requests().size(), 3u);

    internet.StopCheckingLoop();
    RunSeconds(9);
    EXPECT_FALSE(internet.IsCheckingLoopRunning());
    EXPECT_EQ(counted.Requests().size(), 3u);
}

TEST_F(Connectivity, CallersShareOnePing) {
    // Not awaited yet, so the second call finds this check under way and joins it.
    Task<bool> first = internet.CheckConnectivityAsync(0, counted.Url());
    EXPECT_TRUE(Await(internet.CheckConnectivityAsync(0, counted.Url())));
    EXPECT_TRUE(Await(std::move(first)));
    EXPECT_EQ(counted.Requests().size(), 1u);
}

TEST_F(Connectivity, ACancelledCheckEndsForThoseWhoJoinedItButTheLoopGoesOn) {
    CancellationTokenSource source;
    Task<bool> first = internet.CheckConnectivityAsync(0, "", source.Token());
    // The joined call has no token of its own but still ends with the check it shares.
    Task<bool> joined = internet.CheckConnectivityAsync();
    internet.StartCheckingLoop(4000, counted.Url());
    source.Cancel();
    EXPECT_THROW(Await(std::move(first)), OperationCanceledException);
    EXPECT_THROW(Await(std::move(joined)), OperationCanceledException);
    // The cancellation must not be taken for a lost connection. The single request at the other
    // address is the loop's own ping.
    EXPECT_EQ(EventsWithin(1), "");
    EXPECT_EQ(counted.Requests().size(), 1u);
}

TEST_F(Connectivity, OnlyTheAsynchronousCheckRemembersATimeOut) {
    services.SetCondition("ping", Condition::Silent);
    // Both calls report the timeout as false. The blocking one leaves the cached state at
    // connected, and the asynchronous one changes it.
    EXPECT_FALSE(internet.CheckConnectivity(100));
    EXPECT_TRUE(internet.CachedConnectivity());
    EXPECT_FALSE(Await(internet.CheckConnectivityAsync(100)));
    EXPECT_FALSE(internet.CachedConnectivity());
}

TEST_F(Connectivity, AFailingHandlerDoesNotHoldBackTheOtherEvent) {
    // This handler runs for the first event, and its exception must keep neither the fixture's
    // words nor OnDisconnected from coming through. It is logged instead.
    internet.OnConnectivityChanged.Add([](bool) { throw InvalidOperationException("broken handler"); });
    Reachability::SetReachable(false);
    internet.StartCheckingLoop();
    EXPECT_EQ(EventsWithin(1), "false disconnected ");
    EXPECT_THAT(log.Errors(), testing::HasSubstr("broken handler"));
}

// A watcher whose every check takes two seconds, and that notes when each began.
class SlowChecks final : public IKorvinInternet {
public:
    bool CheckIsDisconnected() override { return false; }
    Task<bool> CheckConnectivityAsync(int, std::string, CancellationToken) override {
        // Notes the time before the delay, so the list holds starts and not ends.
        Starts.push_back(Time::Real() - Started);
        co_await DelayReal(2);
        co_return true;
    }

    const double Started = Time::Real();
    std::vector<double> Starts;
};

TEST_F(Connectivity, TheFirstIntervalCountsFromTheEndOfTheFirstCheck) {
    // The loop is given this object and is declared after it, so the loop is destroyed first.
    SlowChecks checks;
    KorvinInternetCheckingLoop loop(checks);
    loop.StartChecking(4000, "");
    // A fourth check would begin at 14 seconds, so stopping at 13 leaves a second to spare on that
    // side.
    RunSeconds(13);
    // The first ends at 2 s, the next begins 4 s later, and then every 4 s from one start to the next.
    ASSERT_THAT(checks.Starts, testing::SizeIs(3));
    EXPECT_NEAR(checks.Starts[0], 0, FrameLength);
    EXPECT_NEAR(checks.Starts[1], 6, 3 * FrameLength);
    EXPECT_NEAR(checks.Starts[2], 10, 3 * FrameLength);
}

}  // namespace
}  // namespace Korvin::Scripting::InternetConnectivity
