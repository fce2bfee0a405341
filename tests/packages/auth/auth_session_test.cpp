/*
 * Checks when a session begins, lasts and ends, using a clock that the test moves by hand. The
 * fixture raises the frame loop's pause and quit events, the LifeCycleListener node receives them,
 * and AuthSessionStorage decides from the clock whether the session goes on. Device time and
 * server time can differ, so the tests also cover a start time recorded before the server clock
 * was known. A separate test checks the layout of sortable ids.
 */
#include <gmock/gmock.h>

#include "engine/scene/frame_loop.h"
#include "engine/scene/node.h"
#include "packages/auth-session/auth_session_storage.h"
#include "packages/auth-session/id_generator.h"
#include "packages/auth-session/life_cycle_listener.h"
#include "tests/support/engine/engine_test.h"

namespace Korvin::Session {
namespace {

using namespace Engine;

// Until ServerBehindBy is set, UtcNow is the device time and IsServerTime is false. Setting it
// switches both at once.
struct SetClock final : ITimeProvider {
    DateTime Device{2026, 5, 1, 12, 0, 0, DateTimeKind::Utc};
    std::optional<TimeSpan> ServerBehindBy;

    DateTime UtcNow() const override { return Device - ServerBehindBy.value_or(TimeSpan()); }
    bool IsServerTime() const override { return ServerBehindBy.has_value(); }
    DateTime DeviceUtcNow() const override { return Device; }
};

class AuthSession : public Testing::EngineTest {
protected:
    void PauseFor(double seconds) {
        // The clock has to move between the two events, because the length of the pause is the
        // difference between them.
        FrameLoop::PauseChanged().Raise(true);
        clock->Device = clock->Device.AddSeconds(seconds);
        ComeBack();
    }
    static void ComeBack() {
        FrameLoop::PauseChanged().Raise(false);
        Testing::RunFrames(2);
    }

    std::shared_ptr<SetClock> clock = std::make_shared<SetClock>();
    // Declared after clock, since members are initialized in order and this one copies the
    // pointer.
    AuthSessionStorage session{clock, Node::Create("listener").Add<LifeCycleListener>()};
};

TEST_F(AuthSession, ALongPauseStartsOneNewSession) {
    const std::string first = session.NextSessionId();
    session.StartSession();
    session.Set("key", 1, DataScope::Session);
    // The same key lives in both scopes. A lookup for a string finds the application's value and a
    // lookup for an int finds the session's.
    session.Set("key", "kept", DataScope::Application);
    EXPECT_EQ(session.TryGet<std::string>("key"), "kept");

    PauseFor(599);
    EXPECT_EQ(session.SessionId(), first);
    EXPECT_EQ(session.TryGet<int>("key"), 1);

    // Ten minutes is the limit and counts as long: 599 seconds kept the session, 600 replace it
    // and drop its values, while the application's values stay.
    PauseFor(600);
    const std::string second = session.SessionId();
    EXPECT_NE(second, first);
    EXPECT_FALSE(session.TryGet<int>("key"));
    EXPECT_EQ(session.TryGet<std::string>("key"), "kept");

    PauseFor(1);
    clock->Device = clock->Device.AddHours(1);
    // This return has no pause before it. The hour was spent in the foreground and must not be
    // measured from the earlier pause.
    ComeBack();
    EXPECT_EQ(session.SessionId(), second);
}

TEST_F(AuthSession, TheStartMovesOntoTheServerClock) {
    session.StartSession();
    clock->Device = clock->Device.AddSeconds(30);
    clock->ServerBehindBy = TimeSpan::FromHours(24);
    // The session began at 12:00 on the device, which is 12:00 a day earlier on the server. Moving
    // the start along with the clock keeps the elapsed time at 30 seconds instead of nearly minus
    // a day.
    EXPECT_EQ(session.SessionStartTimeInfo().Utc, DateTime(2026, 4, 30, 12));
    EXPECT_EQ(session.SessionElapsedMilliSeconds(), 30'000);

    FrameLoop::Quitting().Raise();
    EXPECT_FALSE(session.IsSessionActive());
    EXPECT_EQ(session.SessionElapsedMilliSeconds(), 0);
}

TEST(SessionIds, SortByTime) {
    const DateTime epoch(2024, 1, 1);
    // The id is 16 hexadecimal digits with the milliseconds since 2024 above 23 lower bits. For 2
    // ms that is 2 << 23, or 0x1000000, so a 1 stands before the last six digits and the first of
    // those is at most 7.
    EXPECT_THAT(IdGenerator::GenerateSortableId(epoch.AddMilliseconds(2)),
                testing::MatchesRegex("0{9}1[0-7][0-9A-F]{5}"));
    // A time before 2024 gives a negative count, whose high bits are all set.
    EXPECT_THAT(IdGenerator::GenerateSortableId(epoch.AddDays(-1)), testing::MatchesRegex("F[0-9A-F]{15}"));
}

}  // namespace
}  // namespace Korvin::Session
