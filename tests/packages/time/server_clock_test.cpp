/*
 * Runs the server clock against local NTP and HTTP time services and checks where it takes its
 * time from, when it tries again and which answers it accepts. The fixture sets the services a day
 * behind the device, so a clock that has found the server shows an offset of 24 hours. Tests
 * switch services off or make them answer nonsense, run the engine for some seconds, and then look
 * at the offset or the log.
 */
#include <gmock/gmock.h>

#include "packages/time/korvin_time_log.h"
#include "packages/time/server_korvin_time.h"
#include "tests/support/echo/echo_server.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/services/local_services.h"

namespace Korvin::Time {
namespace {

using namespace Testing;
using Engine::DateTime;
using Services::Condition;
using testing::HasSubstr;

class ServerClock : public EngineTest {
protected:
    ServerClock() {
        // Several tests recognize the path taken by its log lines, so every level has to be
        // written.
        KorvinTimeLog::SetLogLevel(LogLevel::All);
        services.SetClockOffset(std::chrono::hours(-24));
    }

    static void ExpectTheDeviceToBeADayAhead() {
        constexpr double OneMinuteInHours = 1.0 / 60;
        // The offset is the device's time minus the server's, hence +24 for services set 24 hours
        // back. One minute of slack covers the time the fetch takes.
        EXPECT_NEAR(KorvinTime::ServerTimeOffset().TotalHours(), 24, OneMinuteInHours);
    }

    LocalServices services;
};

TEST_F(ServerClock, FollowsTheServerAndNotTheDevice) {
    // With the HTTP function down, NTP alone has to be enough.
    services.SetCondition("time", Condition::Down);
    StartUp::Main();
    EXPECT_FALSE(KorvinTime::IsServerTime());
    // Until an answer arrives the offset is exactly zero.
    EXPECT_EQ(KorvinTime::ServerTimeOffset().Ticks, 0);
    ASSERT_TRUE(RunUntil(KorvinTime::IsServerTime, 1));
    ExpectTheDeviceToBeADayAhead();
    EXPECT_EQ((KorvinTime::Kst() - KorvinTime::Utc()).TotalHours(), 9);

    // It is set once: from here on neither clock moves it.
    const DateTime before = KorvinTime::Utc();
    // Device and server are both moved far away. Only the 12 seconds that run next may show in the
    // difference, so a clock that read either of them again would be hours off.
    DateTime::SetVirtualUtcNow(DateTime::UtcNow().AddHours(100));
    services.SetClockOffset(std::chrono::hours(5));
    RunSeconds(12);
    EXPECT_NEAR((Await(KorvinTime::GetOrFetchServerTimeAsync()).Utc - before).TotalSeconds(), 12, 0.1);
}

TEST_F(ServerClock, AsksTheFunctionWhenNtpIsDown) {
    services.SetCondition("ntp", Condition::Down);
    StartUp::Main();
    ASSERT_TRUE(RunUntil(KorvinTime::IsServerTime, 1));
    ExpectTheDeviceToBeADayAhead();
    EXPECT_THAT(log.Text(), HasSubstr("Fetched time from CloudFunction"));
}

TEST_F(ServerClock, TriesAgainFiveSecondsAfterBothFailed) {
    services.SetCondition("all", Condition::Nonsense);
    StartUp::Main();
    RunSeconds(1);
    EXPECT_THAT(log.Text(), HasSubstr("Failed to fetch time from NTP, The reply has only 7 bytes."));
    EXPECT_THAT(log.Text(), HasSubstr("Failed to receive server time..."));

    services.SetCondition("time", Condition::Down);
    // The first attempt fails near second 0 and the second near second 5, while the services are
    // still bad. They recover at second 6, so the next attempt is due near second 10: not within 3
    // seconds, but within the 2 after that.
    RunSeconds(5);
    services.SetCondition("all", Condition::Up);
    EXPECT_FALSE(RunUntil(KorvinTime::IsServerTime, 3));
    ASSERT_TRUE(RunUntil(KorvinTime::IsServerTime, 2));
    ExpectTheDeviceToBeADayAhead();
    // Failed attempts are expected and must not be logged as errors.
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(ServerClock, StopsTryingWhenDisposed) {
    services.SetCondition("all", Condition::Nonsense);
    const auto clock = std::make_shared<ServerKorvinTime>(std::make_shared<ServerTimeProvider>());
    clock->Start();
    RunSeconds(1);
    clock->Dispose();
    services.SetCondition("all", Condition::Up);
    // Longer than the five-second wait, so an attempt still pending after Dispose would have run
    // by now.
    RunSeconds(6);
    EXPECT_FALSE(clock->IsServerTime());
    // Disposal ends the clock's own attempts, but a direct request still gets an answer.
    EXPECT_TRUE(Await(clock->GetOrFetchServerTimeAsync({})).IsServerTime);
}

TEST_F(ServerClock, TellsOfAnNtpFetchOnlyOnceTheServerIsFound) {
    ServerTimeProvider provider;
    // The .invalid ending is reserved and never resolves, so the fetch fails before there is a
    // server to ask.
    provider.NtpServerUrl = "no-such-host.invalid";
    Await(provider.FetchServerTimeAsync({}));
    EXPECT_THAT(log.Text(), HasSubstr("Failed to fetch time from NTP, No NTP server found."));
    EXPECT_THAT(log.Text(), testing::Not(HasSubstr("Fetching time from NTP...")));

    provider.NtpServerUrl = ServerTimeProvider().NtpServerUrl;
    EXPECT_TRUE(Await(provider.FetchServerTimeAsync({})).IsServerTime);
    EXPECT_THAT(log.Text(), HasSubstr("Fetching time from NTP..."));
}

TEST_F(ServerClock, BelievesOnlyAPlausibleTime) {
    // NTP then tells of a time long before the game.
    services.SetClockOffset(-std::chrono::years(50));
    EchoServer function;
    ServerTimeProvider provider;
    // NTP is implausible here, so the answer rests on the function, whose reply the test now
    // writes itself.
    provider.HttpServerUrl = function.Url();

    // The first moment of 2024 is accepted and the second before it is not; 2124 is too late. A
    // time with an offset is converted, so 09:00+09:00 equals midnight. A plausible time still
    // fails without the flag, and so does the flag without a time.
    const std::pair<const char*, std::optional<DateTime>> cases[] = {
        {R"({"Datetime": "2024-01-01T00:00:00Z", "IsServerTime": true})", DateTime(2024, 1, 1)},
        {R"({"Datetime": "2030-01-01T09:00:00+09:00", "IsServerTime": true})", DateTime(2030, 1, 1)},
        {R"({"Datetime": "2023-12-31T23:59:59Z", "IsServerTime": true})", std::nullopt},
        {R"({"Datetime": "2124-01-01T00:00:00Z", "IsServerTime": true})", std::nullopt},
        {R"({"Datetime": "2030-01-01T00:00:00Z", "IsServerTime": false})", std::nullopt},
        {R"({"IsServerTime": true})", std::nullopt},
    };
    for (const auto& [body, expected] : cases) {
        function.AnswerWith(200, body);
        const ServerTimeDto answer = Await(provider.FetchServerTimeAsync({}));
        EXPECT_EQ(answer.IsServerTime ? std::optional(answer.Datetime) : std::nullopt, expected) << body;
    }
}

}  // namespace
}  // namespace Korvin::Time
