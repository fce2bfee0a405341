/*
 * Plays house adverts through the advert manager and checks what the caller is told, which events
 * are sent and when adverts are loaded again; the last tests cover the action queue. The fixture
 * gathers the callbacks' answers in one list and the event names in a shared sink, so payouts and
 * events can be counted after the time has run. A test that needs adverts calls Start, and a
 * condition that should affect the very first load is set before it.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <future>

#include "engine/core/errors.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "packages/ads/ad_manager.h"
#include "packages/ads/max_mediation.h"
#include "packages/auth-session/auth_session_storage.h"
#include "packages/event-logging/event_logger_manager.h"
#include "sdk/ads/house_adverts.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/services/local_services.h"

namespace Korvin::Ads {
namespace {

using namespace Testing;
using namespace Analytics::EventLogging;
using Condition = Sdk::HouseAdverts::Condition;
using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the name of each event in the order of arrival, repeats included, so that Sent can count
// them.
struct RecordingSink final : IEventLogger {
    LoggerOptions LoggerOption() const override { return LoggerOptions::Console; }
    void SendGameEvent(const GameEventLogData& event) override { Names.push_back(event.EventName); }
    std::vector<std::string> Names;
};

class Adverts : public EngineTest {
protected:
    void SetUp() override {
        Session::StartUp::Main();
        // The sink is in place before Start, so the events of the first loads are counted too. The
        // fixture and the logger share ownership of it.
        EventLoggerManager::Initialize({sink}, EventLogClientConfig(LoggerOptions::Console));
        RunSeconds(1);
    }

    // The half second gives the adapter time to initialize and load, so that a video can be shown
    // straight afterwards.
    void Start() {
        AdManager::Initialize(std::make_unique<MaxMediation>());
        RunSeconds(0.5);
    }

    static void Set(Condition condition) {
        // The cast to a reference throws when another mediation SDK is installed, so a wrong setup
        // can't pass unnoticed.
        dynamic_cast<Sdk::HouseAdverts&>(Sdk::MediationSdk::Instance()).CurrentCondition = condition;
    }

    void Watch() {
        AdManager::Instance().ShowRewardVideo({"test", "0"},
                                              [this](bool rewarded) { answers.push_back(rewarded); });
    }

    long Sent(const std::string& name) const { return std::ranges::count(sink->Names, name); }

    // Events reach their sinks only while the device is online.
    LocalServices services;
    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
    std::vector<bool> answers;
};

TEST_F(Adverts, AVideoWatchedToTheEndPaysOnceWhileGameTimeStandsStill) {
    Start();
    Watch();
    // Lets the advert come up before the time is read, so that no running game time falls into the
    // comparison.
    RunFrames();
    const double gameTime = Engine::Time::Game();
    // Stops one second before the end of the video: no answer may have come and game time must not
    // have moved.
    RunSeconds(Sdk::HouseAdverts::RewardedSeconds - 1);
    EXPECT_EQ(Engine::Time::Game(), gameTime);
    EXPECT_TRUE(answers.empty());

    RunSeconds(5);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_GT(Engine::Time::Game(), gameTime);
    for (const char* name : {"ad_show", "ad_completed", "ad_impression"}) EXPECT_EQ(Sent(name), 1) << name;
    // The next video has been loaded without the caller asking for it.
    EXPECT_TRUE(AdManager::Instance().CanShowRewardVideo());
}

TEST_F(Adverts, AVideoClosedEarlyOrNeverDisplayedPaysNothing) {
    Start();
    for (const Condition condition : {Condition::EarlyClose, Condition::DisplayFailure}) {
        Set(condition);
        Watch();
        // Long enough for the video to end and the next one to load, so that the second round has
        // something to show.
        RunSeconds(6);
    }
    EXPECT_THAT(answers, ElementsAre(false, false));
    // The video closed early had been displayed and counts as shown; the other one never appeared
    // and counts as failed. Both answer false.
    EXPECT_EQ(Sent("ad_show"), 1);
    EXPECT_EQ(Sent("ad_failed"), 1);
}

TEST_F(Adverts, WithoutFillTheReloadsBackOffAndRecover) {
    Set(Condition::NoFill);
    Start();
    Watch();
    // The answer is there at once, with no time run: a missing advert is not waited for.
    EXPECT_THAT(answers, ElementsAre(false));
    // Both kinds fail at 0, 2, 6, 14, 30, 60 and 90 seconds.
    RunSeconds(95);
    // The delays are 2, 4, 8, 16, 30 and 30 seconds, which gives seven failures for each of the
    // two kinds, 14 in all. The fifth delay would have doubled to 32 but is capped at 30.
    EXPECT_EQ(Sent("ad_failed"), 14);
    EXPECT_THAT(log.Text(), testing::AllOf(HasSubstr("ReloadDelayMs: 30000"),
                                           testing::Not(HasSubstr("ReloadDelayMs: 32000"))));

    Set(Condition::Normal);
    // The wait can't be longer than the largest delay of 30 seconds, so 31 is enough.
    ASSERT_TRUE(RunUntil([] { return AdManager::Instance().CanShowRewardVideo(); }, 31));
    RunSeconds(1);
    Watch();
    // A video is ready again within 2.5 seconds, so the long delay from before the recovery is no
    // longer in force.
    RunSeconds(2.5);
    EXPECT_TRUE(AdManager::Instance().CanShowRewardVideo());
}

TEST_F(Adverts, AReplacedAdapterDoublesNothing) {
    EXPECT_THROW(AdManager::Instance(), Engine::InvalidOperationException);
    AdManager::Initialize(std::make_unique<MaxMediation>());
    // Initialization isn't finished when Initialize returns. Start then puts a second adapter in
    // place while the first is still under way.
    EXPECT_FALSE(AdManager::IsInitialized());
    Start();
    EXPECT_TRUE(AdManager::IsInitialized());
    // One load for each of the two kinds; had the replaced adapter gone on loading, there would be
    // more.
    EXPECT_EQ(Sent("ad_load"), 2);
}

TEST_F(Adverts, ACallbackThatThrowsBlocksNoLaterShow) {
    Start();
    AdManager::Instance().ShowRewardVideo({}, [this](bool) {
        // Asked from within the callback, a new show is refused with false because the first still
        // counts as running. The exception that follows must not leave it in that state, so the
        // later Watch is paid with true.
        Watch();
        throw std::runtime_error("the caller's fault");
    });
    RunSeconds(6);
    EXPECT_THAT(log.Text(), HasSubstr("Already showing reward video"));
    EXPECT_THAT(log.Errors(), HasSubstr("the caller's fault"));
    Watch();
    RunSeconds(6);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(Adverts, EachLoadCallbackIsAnsweredOnce) {
    Start();
    const auto note = [this](bool loaded) { answers.push_back(loaded); };
    AdManager::Instance().LoadBanner(note);
    // Asked for right after the first banner, with no frame between, and still each callback must
    // get one answer of its own.
    AdManager::Instance().LoadBanner(BannerType::SmartBanner, 10, 10, note);
    RunSeconds(1);
    EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_F(Adverts, TheQueueRunsOneActionAFrameAndHoldsBackgroundWorkDuringAPause) {
    int ran = 0;
    ActionManager& runner = ActionManager::Instance();
    RunFrames();
    for (int i = 0; i < 3; ++i) runner.Enqueue([&] { ++ran; }, true);
    // Three actions and two frames: the third action is still waiting.
    RunFrames(2);
    EXPECT_EQ(ran, 2);

    std::atomic<bool> ranInBackground = false;
    Engine::FrameLoop::PauseChanged().Raise(true);
    // Background work is held while paused, but the third action above still runs in these five
    // frames and brings ran to 3.
    runner.Enqueue([&] { ranInBackground = true; }, false);
    RunFrames(5);
    EXPECT_FALSE(ranInBackground);
    Engine::FrameLoop::PauseChanged().Raise(false);
    EXPECT_TRUE(RunUntil([&] { return ranInBackground.load(); }));

    runner.EnqueueWithDelay(100, [&] { ++ran; });
    // Drops the delayed action before its 100 milliseconds are over, so ran stays at 3 and doesn't
    // reach 4.
    ActionManager::Dispose();
    RunSeconds(1);
    EXPECT_EQ(ran, 3);
}

TEST_F(Adverts, ABackgroundActionStartsAtOnceWithoutWaitingForAFrame) {
    ActionManager& runner = ActionManager::Instance();
    RunFrames();
    // Shared with the action, so the promise still exists if the action runs after the test has
    // given up waiting.
    const auto onPool = std::make_shared<std::promise<bool>>();
    runner.Enqueue([onPool] { onPool->set_value(!Engine::Scheduler::IsMainThread()); }, false);
    std::future<bool> answer = onPool->get_future();
    // The main thread blocks here and no frame runs, so the action can finish only if it was
    // started on another thread without the frame loop.
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(answer.get());
}

TEST_F(Adverts, AFailingActionIsLoggedAndTheQueueGoesOn) {
    ActionManager& runner = ActionManager::Instance();
    RunFrames();
    // An engine exception is logged with its type and message. A thrown value that is no exception
    // has neither, and gets a fixed text.
    const struct {
        Action Failing;
        std::string Logged;
    } cases[] = {
        {[] { throw Engine::InvalidOperationException("refused"); }, "InvalidOperationException: refused"},
        {[] { throw 7; }, "Unknown error"},
    };
    for (const auto& [failing, logged] : cases) {
        // A new capture for each round, so that the errors compared below belong to this case
        // alone.
        const LogCapture failures;
        const std::string line = "KLog|ERROR|Korvin.KorvinAds|" + logged + "\n";
        std::atomic<int> ran = 0;
        runner.Enqueue(failing, true);
        runner.Enqueue([&] { ++ran; }, true);
        // One action runs per frame: the failing one in this frame, the counting one in the next.
        RunFrames();
        EXPECT_EQ(failures.Errors(), line);
        RunFrames();
        EXPECT_EQ(ran, 1) << logged;

        runner.Enqueue(failing, false);
        runner.Enqueue([&] { ++ran; }, false);
        // The two background actions may finish in either order, so the test waits for both
        // effects: the count going from 1 to 2, and the same error line logged a second time.
        EXPECT_TRUE(RunUntil([&] { return ran == 2 && failures.Errors() == line + line; }))
            << failures.Errors();
    }
}

}  // namespace
}  // namespace Korvin::Ads
