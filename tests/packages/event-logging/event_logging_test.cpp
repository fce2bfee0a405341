#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/encoding.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/host/data_folder.h"
#include "engine/net/reachability.h"
#include "engine/net/web_request.h"
#include "engine/scene/frame_loop.h"
#include "packages/account/auth_account_service.h"
#include "packages/auth-session/auth_session_storage.h"
#include "packages/auth-session/korvin_uuid.h"
#include "packages/event-logging/event_log_user_property_builder.h"
#include "packages/event-logging/event_logger_manager.h"
#include "packages/event-logging/event_logging_klog.h"
#include "packages/event-logging/event_logging_settings.h"
#include "packages/event-logging/sinks/apps_flyer_event_logger.h"
#include "packages/event-logging/sinks/console_event_logger.h"
#include "packages/event-logging/sinks/firebase_analytics_event_logger.h"
#include "packages/event-logging/sinks/firebase_analytics_rules.h"
#include "packages/event-logging/sinks/google_cloud_logging_event_logger.h"
#include "packages/event-logging/storage/local_storage.h"
#include "packages/event-logging/storage/sequence_storage.h"
#include "packages/time/server_korvin_time.h"
#include "sdk/analytics/analytics_sdk.h"
#include "sdk/analytics/attribution_sdk.h"
#include "tests/support/accounts/accounts_test.h"

namespace Korvin::Analytics::EventLogging {
namespace {

using namespace Engine;
using namespace Testing;
using EventLoggerManager::SendGameEvent;
using Services::Condition;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
namespace fs = std::filesystem;

class EventLog : public AccountsTest {
protected:
    static void Start() {
        // Cloud logging is the default target, so an event sent without options goes to the
        // service but not to the analytics SDK.
        EventLoggerManager::Initialize(
            {std::make_shared<ConsoleEventLogger>(), std::make_shared<AppsFlyerEventLogger>(),
             std::make_shared<GoogleCloudLoggingEventLogger>(),
             std::make_shared<FirebaseAnalyticsEventLogger>()},
            EventLogClientConfig(" ", LoggerOptions::GoogleCloudLogging));
    }

    static void SetOnline(bool online) {
        Reachability::SetReachable(online);
        // Coming back needs seconds, because the return is noticed at the next ping and the stored
        // events are sent after it. A loss is noticed almost at once.
        RunSeconds(online ? 6 : 0.1);
    }

    static void QuitAndStartAgain() {
        // The shutdown lets the logger save what it still holds, so it must come before the new
        // session and the new Start.
        FrameLoop::Shutdown();
        Session::StartUp::Main();
        Start();
    }

    Json Arrived() {
        // Events are sent in the background, so the loop has to run before the list is read.
        // Reading does not empty the list, and later calls return earlier events too.
        RunSeconds(2);
        return ParseJson(SendWebRequestAndWait({.Url = services.Url() + "/events"}).Body);
    }

    std::vector<std::string> ArrivedNames() {
        std::vector<std::string> names;
        for (const Json& event : Arrived()) names.push_back(event["event_name"]);
        return names;
    }

    static fs::path Folder() { return DataFolder::Path() / "korvin-event-logging-cache"; }
    // The order of the files is unspecified, and the iterator throws if the folder does not exist.
    static std::vector<fs::path> Files() { return {fs::directory_iterator(Folder()), {}}; }

    template <class Interface>
    static std::vector<Json> CallsOf(const std::string& operation) {
        std::vector<Json> arguments;
        // The cast to a reference throws if the installed SDK does not record its calls, so a
        // wrong setup cannot pass for an empty list.
        for (const auto& call : dynamic_cast<Sdk::CallRecord&>(Interface::Instance()).Calls()) {
            if (call.Operation == operation) arguments.push_back(call.Arguments);
        }
        return arguments;
    }
};

TEST_F(EventLog, EventsArriveWithTheCommonPayload) {
    using namespace Account;
    // Sending before Initialize is an error and is not queued.
    EXPECT_THROW(SendGameEvent("early"), InvalidOperationException);
    // Logs at the fullest level, so the search for the unique id at the end covers as much text as
    // possible.
    EventLoggingKLog::SetLogLevel(LogLevel::All);
    DateTime::SetVirtualUtcNow(DateTime::UtcNow());
    // Puts the services at half past the hour, for example 28 minutes back at 10:58, so that the
    // hourly restart of event_sequence cannot fall inside this test.
    services.SetClockOffset(std::chrono::minutes(30 - DateTime::UtcNow().Minute()));
    Time::StartUp::Main();
    ASSERT_TRUE(RunUntil(Time::KorvinTime::IsServerTime));
    Start();
    // A second Initialize must not double the sinks or the events.
    Start();
    AuthAccountService::Initialize(AuthProviderBuilder().UseSignInWithGuest(), "", {}, true);
    Await(AuthAccountService::LogInAsync(AuthPlatformType::Guest));
    EventLoggerManager::SendItemTraceEvent(
        {{"z", 0.1f}, {"a", {{"on", true}, {"none", nullptr}}}, {"n", nullptr}}, {{"gold", 1, 2, 30, 40}},
        LoggerOptions::All);

    const Json events = Arrived();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event_name"], "session_start");
    const Json& event = events[1];
    // Joining the keys into one string checks their order as well as their presence.
    std::string keys;
    for (const auto& item : event.items()) keys += item.key() + " ";
    EXPECT_EQ(keys,
              "message event_name game_id env event_type log_api_ver user_id country version os time uuid "
              "session_id session_time device params values ");
    EXPECT_EQ(event["user_id"], AuthAccountService::AccountId());
    EXPECT_EQ(event["session_id"], Session::AuthSessionStorage::DefaultInstance().SessionId());
    EXPECT_EQ(event["country"], "UNKNOWN");
    // Parameters keep the order in which they were given. The float 0.1f is written as 0.1 without
    // extra digits, a null inside an object is left out, and a null at the top becomes the text
    // null.
    EXPECT_EQ(event["params"].dump(), R"([{"name":"z","value":"0.1"},{"name":"a","value":"{\"on\":true}"},)"
                                      R"({"name":"n","value":"null"},{"name":"network_status","value":"0"},)"
                                      R"({"name":"event_sequence","value":"3"}])");
    EXPECT_EQ(event["values"].dump(), R"([{"label":"gold","id":1,"type":2,"before":30,"after":40}])");
    EXPECT_EQ(CallsOf<Sdk::AttributionSdk>("SendEvent").at(0)["name"], "af_sign_up");
    EXPECT_EQ((log.Text() + events.dump()).find(KorvinUUID::GetUniqueId()), std::string::npos);
}

TEST_F(EventLog, OfflineEventsSurviveARestartAndArriveOnceAsTheyWereStamped) {
    Start();
    SetOnline(false);
    // An upper limit for the stamps, taken before the events are made. The clock later jumps five
    // hours, so an event stamped when it is sent would be far beyond it.
    const std::int64_t madeBy = ToUnixTimestampMicroSeconds(DateTime::UtcNow().AddSeconds(20));
    for (const char* name : {"first", "second", "third"}) SendGameEvent(name);
    QuitAndStartAgain();
    ASSERT_EQ(Files().size(), 3u);

    const EventLoggingSettings& settings = EventLoggingSettings::Required();
    const fs::path plain = DataFolder::Path() / "plain.json";
    // Reads a stored file with outside tools, which fixes its format: gzip first, then AES-256-CBC
    // with the key and vector from the settings. A change to either step would leave files written
    // earlier unreadable.
    ASSERT_EQ(std::system(fmt::format("openssl enc -d -aes-256-cbc -K {} -iv {} -in '{}' | gzip -d > '{}'",
                                      ToHex(settings.EncryptionKey), ToHex(settings.InitializationVector),
                                      Files()[0].string(), plain.string())
                              .c_str()),
              0);
    // The number 3 is stored as a number here and arrives at the service as text.
    EXPECT_EQ(ParseJson(ReadFile(plain))["ParamList"][0].dump(), R"({"name":"network_status","value":3})");

    DateTime::SetVirtualUtcNow(DateTime::UtcNow().AddHours(5));
    SetOnline(true);
    EXPECT_THAT(ArrivedNames(), UnorderedElementsAre("first", "second", "third"));
    for (const Json& event : Arrived()) {
        EXPECT_LT(event["time"], madeBy);
        EXPECT_EQ(event["params"][0]["value"], "3");
    }
    EXPECT_TRUE(Files().empty());
}

TEST_F(EventLog, WhatIsUnsentAtQuitArrivesNextTime) {
    Start();
    Session::AuthSessionStorage::DefaultInstance().StartSession();
    // Inside this namespace a plain Time means Korvin::Time, so the engine's clock needs its full
    // name. At scale 0 the sending of new events stands still while the frames go on.
    Engine::Time::SetScale(0);
    SendGameEvent("held_up");
    EXPECT_THAT(ArrivedNames(), ElementsAre("session_start"));

    // Quitting ends the session, which adds session_end to the unsent events, and both are saved
    // for the next start.
    QuitAndStartAgain();
    Engine::Time::SetScale(1);
    SendGameEvent("trigger");
    EXPECT_THAT(ArrivedNames(), UnorderedElementsAre("session_start", "held_up", "session_end", "trigger"));
}

TEST_F(EventLog, ABacklogIsAllSavedAndIsSentInRuns) {
    Start();
    SetOnline(false);
    for (int i = 0; i < 130; ++i) SendGameEvent("queued", LoggerOptions::Kafka);
    RunSeconds(20);
    // No event may be lost to a limit while the backlog grows, so each has its own file.
    EXPECT_EQ(Files().size(), 130u);
    SetOnline(true);
    RunSeconds(20);
    // Together with the six seconds in SetOnline the sending has had 26 seconds, and 127 of the
    // 130 files are gone. The expected 3 depends on the size and pace of the runs and changes with
    // them.
    EXPECT_EQ(Files().size(), 3u);
}

TEST_F(EventLog, ADamagedFileIsDeletedAndTheRestFollow) {
    Start();
    SetOnline(false);
    SendGameEvent("kept");
    RunSeconds(1);
    // 48 bytes are three whole AES blocks, so the file has a valid length and it is the contents
    // that cannot be read.
    WriteFileAtomically(Folder() / "damaged", std::string(48, 'x'));
    Start();
    SetOnline(true);
    EXPECT_THAT(log.Text(Log::Severity::Warning), HasSubstr("A stored event is damaged"));
    SendGameEvent("trigger");
    EXPECT_THAT(ArrivedNames(), UnorderedElementsAre("kept", "trigger"));
    EXPECT_TRUE(Files().empty());
}

TEST_F(EventLog, AnUnansweredEventIsRetriedForItsSinkAloneAndARefusedOneIsDropped) {
    Start();
    // In this state the service answers with an error, which counts as a refusal and drops the
    // event. When it is down there is no answer, and the event is kept for another try.
    services.SetCondition("logging", Condition::Failing);
    SendGameEvent("refused");
    RunSeconds(1);
    services.SetCondition("logging", Condition::Down);
    SendGameEvent("unanswered", LoggerOptions::All);
    RunSeconds(1);
    services.SetCondition("logging", Condition::Up);
    SendGameEvent("trigger");
    EXPECT_THAT(ArrivedNames(), UnorderedElementsAre("unanswered", "trigger"));
    // Of the three events one was meant for the analytics SDK too. It appears there once, so the
    // retry went to the failed sink alone.
    EXPECT_EQ(CallsOf<Sdk::AnalyticsSdk>("LogEvent").size(), 1u);
}

TEST_F(EventLog, EachSdkGetsWhatItsRulesAllow) {
    struct SlowStarter final : Sdk::AnalyticsStandIn {
        int Checks = 0;
        Task<Sdk::AnalyticsAvailability> CheckAndFixDependenciesAsync() override {
            // The first two checks fail and the third succeeds, so the analytics SDK becomes ready
            // some time after the first event. As this is a coroutine, the exception reaches the
            // caller through the task.
            if (++Checks < 3) throw IOException();
            co_return Sdk::AnalyticsAvailability::Available;
        }
    };
    Sdk::AnalyticsSdk::Install(std::make_unique<SlowStarter>());
    Sdk::AttributionSdk::Instance().Initialize("key", "app");
    Start();
    // One event covers several rules: a name with characters to replace, a parameter that shares
    // its name with a common field, a reserved prefix, a text that is too long, and a plain
    // number.
    SendGameEvent("too soon!", {{"env", true}, {"ga_x", 1}, {"long", std::string(150, 'x')}, {"half", 0.5}},
                  LoggerOptions::All);
    RunSeconds(1);
    EXPECT_THAT(log.Errors(), HasSubstr("two values named env"));
    // After one second the SDK is not ready yet, so the event is held back and not lost.
    EXPECT_TRUE(CallsOf<Sdk::AnalyticsSdk>("LogEvent").empty());

    EventLoggerManager::SetUserId("ann");
    SendGameEvent("ga_reserved", LoggerOptions::All);
    SendGameEvent(std::string(41, 'n'), LoggerOptions::All);
    // All three events reach the service, although a reserved prefix and a name of 41 characters
    // keep two of them from the analytics SDK.
    EXPECT_EQ(ArrivedNames().size(), 3u);
    EXPECT_THAT(CallsOf<Sdk::AttributionSdk>("SetCustomerUserId"), ElementsAre("ann"));
    const std::vector<Json> logged = CallsOf<Sdk::AnalyticsSdk>("LogEvent");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0]["name"], "too_soon_");
    const Json& parameters = logged[0]["parameters"];
    // The event's own value wins over the common field of the same name, and a boolean is sent as
    // text.
    EXPECT_EQ(parameters["env"], "true");
    EXPECT_EQ(parameters["half"], 0.5);
    // 97 characters and three dots make 100, so the mark counts toward the limit.
    EXPECT_EQ(parameters["long"], std::string(97, 'x') + "...");
    EXPECT_FALSE(parameters.contains("ga_x"));

    SendGameEvent("again", LoggerOptions::FirebaseAnalytics);
    // The first event was made before SetUserId and goes out with an empty id, and the later one
    // with ann.
    EXPECT_THAT(CallsOf<Sdk::AnalyticsSdk>("SetUserId"), ElementsAre("", "ann"));
    EXPECT_EQ(CallsOf<Sdk::AnalyticsSdk>("SetUserProperty").size(), 6u);
}

TEST(EventLogRules, UserPropertiesTimesNamesAndNumbers) {
    const EventLogUserProperty unset = EventLogUserPropertyBuilder().Build();
    EXPECT_EQ(ToJson(unset), ToJson(EventLogUserProperty()));
    // The values all differ, so a field that From forgets or swaps changes the JSON.
    const EventLogUserProperty full{"ann", "1.2", "EDITOR", "KR", 7000, "device", "s", 9, "model"};
    EXPECT_EQ(ToJson(EventLogUserPropertyBuilder().From(full).Build()), ToJson(full));

    const DateTime epoch = DateTime::UnixEpoch();
    const std::pair<DateTime, std::int64_t> times[] = {
        {DateTime(2025, 1, 1, 0, 0, 0, DateTimeKind::Utc) + TimeSpan{1'234'560}, 1'735'689'600'123'000},
        {epoch - TimeSpan{1}, 0},
        {epoch - TimeSpan{15'000}, -1000},
    };
    for (const auto& [time, microseconds] : times) {
        EXPECT_EQ(EventLogUserPropertyBuilder().SetTime(time).Build().Time, microseconds) << time.Ticks;
    }

    using FirebaseAnalyticsEventSanitizer::SanitizeName;
    for (const auto& [name, clean] :
         {std::pair{"a-b c", "a_b_c"}, {"é1", "_1"}, {"\U0001F600x", "__x"}, {"ok_9", "ok_9"}}) {
        EXPECT_EQ(SanitizeName(name), clean) << name;
    }

    using Value = decltype(Sdk::AnalyticsParameter::Value);
    // The first value that a signed 64-bit integer cannot hold. It is sent as text, while the
    // value just below it still goes as a number.
    constexpr std::uint64_t Beyond = std::uint64_t{1} << 63;
    const std::pair<Json, Value> numbers[] = {
        {Json(-5), Value(std::int64_t{-5})},
        {Json(std::uint64_t{5}), Value(std::int64_t{5})},
        {Json(Beyond - 1), Value(std::int64_t(Beyond - 1))},
        {Json(Beyond), Value(std::string("9223372036854775808"))},
    };
    for (const auto& [value, sent] : numbers) {
        EXPECT_EQ(FirebaseAnalyticsParamFactory::CreateParam("n", value).Value, sent) << value.dump();
    }
}

TEST_F(EventLog, TheFolderIsBoundedAndItsCountIsPutRight) {
    const LocalStorage folder(2);
    // Four saves with one repeated key leave two files, the limit given to the constructor.
    for (const char* key : {"a", "a", "b", "c"}) folder.Save(key, key);
    EXPECT_EQ(Files().size(), 2u);
    // Removing the folder behind the object's back leaves its count wrong. The failed Dequeue
    // reports the missing file and also corrects the count, so the next question is answered with
    // false.
    fs::remove_all(Folder());
    EXPECT_THROW(folder.Dequeue(), FileNotFoundException);
    EXPECT_FALSE(folder.HasLoadableData());
}

TEST_F(EventLog, TheSequenceStartsAgainEveryHour) {
    DateTime::SetVirtualUtcNow(DateTime(2026, 5, 1, 10, 59, 59, DateTimeKind::Utc));
    const auto clock = std::make_shared<ServerTimeProvider>();
    // This storage is a temporary and is gone before the next line. The second one continues with
    // 2, so the number is kept outside the object.
    EXPECT_EQ(SequenceStorage(clock).Next(), 1);
    SequenceStorage restarted(clock);
    EXPECT_EQ(restarted.Next(), 2);
    // Crosses from 10:59:59 into 11:00, where the count begins again at 1.
    RunSeconds(1.1);
    EXPECT_EQ(restarted.Next(), 1);
    // The same hour on the next day is a different hour, so comparing the hour of the day alone
    // would wrongly continue with 2.
    DateTime::SetVirtualUtcNow(DateTime::UtcNow().AddDays(1));
    EXPECT_EQ(restarted.Next(), 1);
}

}  // namespace
}  // namespace Korvin::Analytics::EventLogging
