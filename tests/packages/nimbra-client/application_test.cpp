/*
 * Builds the application through the BackendTest fixture and checks what it offers the game:
 * settings and what is derived from them, log forwarding, the hand-over to the main thread and
 * local files. Settings are edited on the server's side and reach an application when it is built
 * or when RefreshAsync runs. The tests play the main thread themselves, so queued work moves on
 * while they run frames. Where a test holds frames back, it does so to show that something has not
 * happened yet.
 */
#include <future>
#include <thread>

#include "packages/nimbra-client/files/client_file_system_helper.h"
#include "packages/nimbra-client/files/local_files.h"
#include "packages/nimbra-client/logging/client_log_writer.h"
#include "packages/nimbra-core/logging/console_log_writer.h"
#include "packages/nimbra-core/logging/logging_default_attribute.h"
#include "tests/packages/nimbra-client/backend_test.h"

namespace Nimbra::V2::Client {
namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;
using Application = BackendTest;

TEST_F(Application, CanBeBuiltAgainAfterItWasDisposed) {
    for (int start = 0; start < 2; ++start) {
        // The second round is the one that counts: it fails if DisposeAsync leaves something
        // behind that stands in the way of a new application.
        const auto app = BuildApp();
        EXPECT_EQ(app->Services.GetService<NimbraApplication>(), app);
        EXPECT_EQ(app->Services.GetService<IRpcGetter>(), app->RpcGetter());
        LoginOption option;
        app->ConfigureLoginOption(option);
        // value() throws when no version state was put into the option, so a missing state fails
        // the test just as a wrong status does.
        EXPECT_EQ(option.AppVersionState.value().AosServerStatus, Core::ServerOpenType::Open);
        Await(app->DisposeAsync());
    }
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(Application, RefusesAnIncompleteBuilder) {
    NimbraApplication::Builder builder;
    // The await is inside the lambda, so the exception is caught whether BuildAsync throws it at
    // the call or through its task.
    EXPECT_THAT([&] { Await(builder.BuildAsync()); },
                ThrowsMessage<ArgumentNullException>(HasSubstr("missing 'BuildAccountManager'")));
    EXPECT_THROW(builder.OverrideAppVersion("1"), FormatException);
    AccountManagerBuilder accounts;
    EXPECT_THAT([&] { accounts.Build(); },
                ThrowsMessage<InvalidOperationException>(HasSubstr("missing `Complete")));
    // Registering the same sign-in provider twice is refused at the second call, before Build is
    // reached.
    EXPECT_THROW(accounts.UseKorvinAuthServerHandler().UseSignInWithGoogle().UseSignInWithGoogle(),
                 InvalidOperationException);
}

TEST_F(Application, AFailedRefreshKeepsTheSettingsAndFailsABuild) {
    const auto app = BuildApp();
    using enum Services::Condition;
    for (const auto condition : {Down, Failing, Nonsense}) {
        services.SetCondition("app-settings", condition);
        // After a failed refresh the manager still answers from the settings it got while
        // building. A new application has none to fall back on, so the same condition makes
        // BuildApp throw.
        EXPECT_THROW(Await(app->AppSettingManager->RefreshAsync()), Exception);
        EXPECT_TRUE(app->AppSettingManager->GetCurrentAppVersionState());
        EXPECT_THROW(BuildApp(), Exception);
    }
}

TEST_F(Application, OffersOnlyNewerPublicVersionsInOrder) {
    const auto settings = BuildApp()->AppSettingManager;
    EXPECT_THAT(settings->GetNewVersions(), IsEmpty());
    // Of the seven entries two are offered. 7.0.9 shows that keys match in any case and that a
    // status may be a number, and 7.0.10 gives its status by name. Among the rest, 8.0 is marked
    // IsReview, 8.2 has no AosServerStatus and "next" is not a version.
    EditSettings(R"({"AppVersions": {
        "7.0.10": {"AosServerStatus": "PreClose"}, "7.0.9": {"aosserverstatus": 1}, "0.9": {"AosServerStatus": 9},
        "8.0": {"AosServerStatus": 1, "IsReview": true}, "8.1": {"AosServerStatus": 3}, "8.2": {"IosServerStatus": 1},
        "next": {"AosServerStatus": 1}}})");
    Await(settings->RefreshAsync());
    std::vector<std::string> versions;
    for (const auto& [version, state] : settings->GetNewVersions()) versions.push_back(version.ToString());
    // Versions are ordered by number, so 9 comes before 10. Sorting them as text, or keeping the
    // order of the JSON, would put 7.0.10 first.
    EXPECT_THAT(versions, ElementsAre("7.0.9", "7.0.10"));
}

TEST(AppSetting, NullListsAndEntriesAreAbsent) {
    EXPECT_THAT(FromJsonText<Core::AppSetting>(R"({"AppVersions": null})").AppVersions, IsEmpty());
    const auto setting = FromJsonText<Core::AppSetting>(
        R"({"AppVersions": {"1.0": null, "2.0": {"Resources": {"Tables": null}}}})");
    // This holds whether a null entry is dropped or kept with an empty state: no resource version
    // may come out of it, nor out of a null "Tables".
    for (const auto& [version, state] : setting.AppVersions)
        EXPECT_FALSE(Core::AppSettingExtensions::GetResourceVersion(state, "Tables"));
}

TEST_F(Application, ANoticeHoldsFromItsStartUntilBeforeItsEnd) {
    // The start is 100 s and 500,000 ns, which is 100,000.5 ms. So 100,000 ms is still too early
    // and 100,001 ms is inside. The end itself, 200,000 ms, is already outside.
    EditSettings(R"({"AppVersions": {")" + ProgramVersion() + R"(": {"MaintenanceNotice": {
        "StartDate": {"_seconds": 100, "_nanoseconds": 500000}, "EndDate": {"_seconds": 200},
        "DefaultLanguage": "ko", "Messages": {"ko": "점검", "en": "Closed"}}}}})");
    const auto notices = BuildApp()->MaintenanceNoticeManager;
    const auto at = [&](std::int64_t milliseconds) {
        return notices->GetMaintenanceNotice(DateTime::FromUnixMilliseconds(milliseconds));
    };
    EXPECT_FALSE(at(100'000));
    EXPECT_FALSE(at(200'000));
    // A time from DateTime::Now() is refused with an exception, while times made from Unix
    // milliseconds are accepted.
    EXPECT_THROW(notices->GetMaintenanceNotice(DateTime::Now()), ArgumentException);

    auto notice = at(100'001);
    EXPECT_EQ(MaintenanceNoticeExtensions::TryGetMessage(notice, "en"), "Closed");
    // There is no "ja" message, so the default language "ko" decides. Once that is emptied below,
    // the same question gets the "en" text.
    EXPECT_EQ(MaintenanceNoticeExtensions::TryGetMessage(notice, "ja"), "점검");
    notice.value().DefaultLanguage = "";
    EXPECT_EQ(MaintenanceNoticeExtensions::TryGetMessage(notice, "ja"), "Closed");
}

TEST_F(Application, BackendEventsEndInThePackageLog) {
    ClientLogWriter::RegisterDefaults();
    // Fatal arrives in the package log as ERROR. The message comes first, then the exception with
    // its type, then the fields as indented JSON, whose CallerTag names this source file as the
    // place of the call.
    Core::KorLog::Root()->CreateChild("Loader")->Fatal("broken", {{"n", 1}},
                                                       std::make_exception_ptr(TimeoutException("late")));
    EXPECT_THAT(log.Errors(), StartsWith("KLog|ERROR|Nimbra.V2.Client|[Game] Loader | "
                                         "broken\nTimeoutException: late\n{\n  \"timestamp\""));
    EXPECT_THAT(log.Errors(), HasSubstr("\"CallerTag\": \"application_test.cpp:"));
}

TEST(ClientLogWriter, NamesThePlaceOfTheEventItPassesOn) {
    const LogCapture log;
    // The switch is shared by the whole process. exchange turns it on and returns the former value
    // in one step, and that value is put back before the log is examined.
    const bool formatting = Korvin::LogUtil::IsFormattingEnabled.exchange(true);
    // The link keeps the full path in href but shows just the file name: "/src/app/loader.src" at
    // 42 becomes "loader.src:42". Without a path both are empty, which leaves ":0". The space
    // between the brackets is there because no member name is passed.
    const struct {
        Core::LogLevel Level;
        std::optional<std::string> FilePath;
        int LineNumber;
        std::string Link;
    } cases[] = {
        {Core::LogLevel::Warn, "/src/app/loader.src", 42,
         R"(<a href="/src/app/loader.src" line="42"><color=#202020>loader.src:42 → ( )</color></a>)"},
        {Core::LogLevel::Trace, std::nullopt, 0,
         R"(<a href="" line="0"><color=#202020>:0 → ( )</color></a>)"},
    };
    ClientLogWriter writer(ClientLogFormatter::Default());
    for (const auto& [level, filePath, lineNumber, link] : cases)
        writer.Write("text", {.level = level, .filePath = filePath, .lineNumber = lineNumber});
    Korvin::LogUtil::IsFormattingEnabled = formatting;
    for (const auto& item : cases) EXPECT_THAT(log.Text(), HasSubstr(item.Link));
    // The writer passes on the place it was given. Its own source file must not turn up as the
    // origin of the message.
    EXPECT_THAT(log.Text(), Not(HasSubstr("client_log_writer")));
}

TEST(LoggingDefaults, AreAllListedBeforeAnyIsChosenAndAReadMayAddMore) {
    using Core::LoggingDefaultAttribute;
    ClientLogWriter::RegisterDefaults();
    // Read while this test lasts, and dropped as null afterwards.
    const auto another = std::make_shared<ClientLogWriter>(ClientLogFormatter::Default());
    constexpr LoggingDefaultAttribute Priorities{.NormalPriority = 1, .GcpPriority = 1};
    // The test does not take this registration back, so the factory must not own the writer. A
    // shared pointer in the lambda would leave the extra writer listed for later tests in the same
    // process.
    Priorities.Register<Core::ILogWriter>(
        LoggingDefaultAttribute::ClientModule,
        [weak = std::weak_ptr<Core::ILogWriter>(another)] { return weak.lock(); });
    // Reading the client writer makes the default formatter, whose choice adds the core's candidates.
    const auto found = LoggingDefaultAttribute::FindAll<Core::ILogWriter>();
    // The client module's two writers come first, then the core's two, which are added while
    // FindAll is already reading. A list fixed at the start of the read would lack them.
    EXPECT_THAT(found,
                ElementsAre(ClientLogWriter::Default(), another, Core::LocalConsoleLogWriter::Default(),
                            Core::ConsoleLogWriter::Default()));
}

Task<bool> IsOnMainThread() {
    co_return Scheduler::IsMainThread();
}

TEST_F(Application, AnotherThreadCanHaveATaskRun) {
    std::future<bool> answer;
    // The other thread can merely queue the task and return. If it waited for the result, join
    // would block the main thread, which has to run the frames that produce it. After the join,
    // reading answer here is free of a race.
    std::jthread([&] { answer = NimbraCallback::RunOnMainThreadContext<bool>(IsOnMainThread); }).join();
    RunFrames();
    EXPECT_TRUE(answer.get());
}

Task<int> AfterAFrame(int value) {
    co_await NextFrame();
    // The throw comes after the frame, so it travels through the task into the future, unlike a
    // throw by the factory itself.
    if (value < 0) throw TimeoutException("late");
    co_return value;
}

TEST_F(Application, OnTheMainThreadATaskIsMadeAtOnceAndFollowed) {
    int made = 0;
    std::future<int> answer =
        NimbraCallback::RunOnMainThreadContext<int>([&] { return ++made, AfterAFrame(3); });
    // No frame has run yet, so the factory was called directly within RunOnMainThreadContext. The
    // future is still open because the task waits for a frame.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(answer.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    // The frames must be run before get(), which would otherwise block the very thread that the
    // task needs.
    RunFrames(2);
    EXPECT_EQ(answer.get(), 3);

    std::future<int> failed = NimbraCallback::RunOnMainThreadContext<int>([] { return AfterAFrame(-1); });
    RunFrames(2);
    EXPECT_THROW(failed.get(), TimeoutException);
    // The factory's own throw reaches the caller.
    EXPECT_THROW(
        NimbraCallback::RunOnMainThreadContext<int>([]() -> Task<int> { throw TimeoutException("x"); }),
        TimeoutException);
}

TEST_F(Application, TheFoldersAreReadOnceOnTheMainThreadWhoeverAsksFirst) {
    const auto ask = [] {
        return std::async(std::launch::async,
                          [] { return std::shared_ptr(ClientFileSystemHelper::Instance()); });
    };
    // Both requests start before a frame is run, so they compete for the first creation, and both
    // must end up with the same instance.
    std::future<std::shared_ptr<ClientFileSystemHelper>> first = ask(), second = ask();
    // Neither pooled thread can have them before the main thread has run.
    EXPECT_EQ(first.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    // The main thread polls with a zero wait between frames. Waiting in get() instead would hang,
    // because the other thread depends on those frames.
    ASSERT_TRUE(
        RunUntil([&] { return first.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    ASSERT_TRUE(
        RunUntil([&] { return second.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    const auto helper = ClientFileSystemHelper::Instance();
    EXPECT_EQ(first.get(), helper);
    EXPECT_EQ(second.get(), helper);
    EXPECT_EQ(helper->PersistentDataPath, data);
}

TEST_F(Application, LocalFilesKeepFieldsOnlyWhenWritten) {
    // Reading from a missing file gives the default value and does not create the file.
    EXPECT_EQ(KorFileObject::ReadField<int>("a.json", "n"), 0);
    EXPECT_FALSE(KorFile::Exists("a.json"));
    KorFileObject::WriteField("a.json", "n", 3);
    KorFileObject::WriteField("a.json", "m", 4);
    // Writing "m" must leave "n" in place, so a write keeps the fields that the file already has.
    EXPECT_EQ(KorFileObject::ReadField<int>("a.json", "n"), 3);

    LocalDatabase::RootPath = data / "Library";
    LocalDatabase database("me");
    database.SetField("n", 5);
    // A second instance of the same name sees what is stored, which is still nothing. SetField
    // changes its own instance until SaveChanges writes the fields out.
    EXPECT_EQ(LocalDatabase("me").GetField<int>("n"), 0);
    database.SaveChanges();
    EXPECT_EQ(LocalDatabase("me").GetField<int>("n"), 5);
    // From data/Library this name leads to data/y, outside the root folder, so the constructor
    // refuses it.
    EXPECT_THROW(LocalDatabase("x/../../y"), ArgumentException);
}

}  // namespace
}  // namespace Nimbra::V2::Client
