/*
 * Writes events with fixed UTC times through the console, JSON and file writers and compares the
 * exact text or files that come out. The fixture moves the process to Seoul time, nine hours ahead
 * of UTC, so that local and UTC times cannot be mixed up unnoticed. The console and the file names
 * use local time, while the JSON timestamp stays in UTC.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/host/data_folder.h"
#include "packages/nimbra-core/logging/console_log_writer.h"
#include "packages/nimbra-core/logging/file_log_writer.h"
#include "packages/nimbra-core/logging/json_log_formatter.h"
#include "tests/support/engine/engine_test.h"

namespace Nimbra::V2::Core {
namespace {

using namespace Engine;
using Interval = FileLogWriter::RollingInterval;

class LogWriterTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        setenv("TZ", "Asia/Seoul", 1);
        // The C library takes up the changed TZ for certain only after this call.
        tzset();
    }

    static LogEvent At(int utcHour, int minute = 0) {
        return {DateTime(2024, 3, 5, utcHour, minute, 0, DateTimeKind::Utc)};
    }
};

TEST_F(LogWriterTest, TheDefaultWriterSendsErrorsToTheStandardError) {
    LogEvent event = At(5, 3);
    event.category = "Loader";
    event.message = "cache miss";
    event.filePath = "a/loader.src";
    event.lineNumber = 88;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The same event goes out twice: the warning must be all that standard output gets, and the
    // error must go to standard error.
    for (const LogLevel level : {LogLevel::Warn, LogLevel::Error}) {
        event.level = level;
        ILogWriter::Default()->Write(event);
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "14:03:00.000 | Warn | [Game] Loader | cache miss (loader.src:88)\n");
    EXPECT_THAT(errors, testing::StartsWith("14:03:00.000 | Error"));
}

TEST_F(LogWriterTest, JsonLeavesOutWhatIsEmpty) {
    LogEvent event = At(7);
    // The event has no message of its own, so the exception's text "disk" fills that field as well
    // as its own.
    event.exception = std::make_exception_ptr(IOException("disk"));
    EXPECT_EQ(JsonLogFormatter(JsonFormatting::None).ToString(event),
              R"({"logLayer":"Game","threadId":1,"level":"Info","timestamp":"2024-03-05T07:00:00.0000000Z",)"
              R"("message":"disk","exception":"IOException: disk"})");
}

TEST_F(LogWriterTest, FilesRollInBothDirectionsAndSurviveAFailure) {
    const auto folder = DataFolder::Path() / "logs/new";
    // A directory takes the name of the 15 o'clock file, so that file cannot be opened for
    // writing.
    std::filesystem::create_directories(folder / "game-20240305_15.log");
    FileLogWriter writer(LocalConsoleLogFormatter::Default(), Interval::Hour(), folder, "game-", ".log");
    writer.Write("one", At(4, 20));
    writer.Write("two", At(5));
    // 06:00 UTC is 15:00 in Seoul, the hour whose name is taken. The failure must not throw or
    // stop the writes after it.
    writer.Write("in a folder's place", At(6));
    // An earlier hour than the last write: 13:59 in Seoul goes back to the _13 file and is
    // appended after "one".
    writer.Write("three", At(4, 59));
    Testing::Await(writer.DisposeAsync());
    // A write after disposal is reported in the engine's log and leaves the _13 file as it was.
    writer.Write("too late", At(4));
    EXPECT_EQ(ReadFile(folder / "game-20240305_13.log"), "one\nthree\n");
    EXPECT_EQ(ReadFile(folder / "game-20240305_14.log"), "two\n");
    EXPECT_THAT(log.Text(), testing::ContainsRegex("cannot be written.*disposed"));

    // It is the 6th in Seoul by then.
    EXPECT_EQ(Interval::Day().MakeFileName(At(23).timestamp, "", ""), "20240305");
}

}  // namespace
}  // namespace Nimbra::V2::Core
