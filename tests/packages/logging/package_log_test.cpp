#include "packages/logging/package_log.h"

#include <gmock/gmock.h>

#include "tests/support/engine/engine_test.h"

namespace Korvin {
namespace {

using ShopLog = PackageLog<"Shop", Quiet>;

// Puts back what a test changes of the loggers, which last as long as the process.
struct LoggersRestored {
    const LogLevel Shop = ShopLog::LogLevel();
    const int EntryLines = KLog::LogEntryLines();
    const bool Formatting = LogUtil::IsFormattingEnabled;

    ~LoggersRestored() {
        ShopLog::SetLogLevel(Shop);
        KLog::SetLogEntryLines(EntryLines);
        LogUtil::IsFormattingEnabled = Formatting;
    }
};

TEST(PackageLog, WritesTheLevelsOfItsMaskUnderItsName) {
    const Testing::LogCapture log;
    ShopLog::Debug("hidden");
    ShopLog::Info("{0} as it is");
    KLog::Verbose("hidden");
    KLog::Error("nameless");
    EXPECT_EQ(log.Text(), "KLog|INFO|Korvin.Shop|{0} as it is\nKLog|ERROR|nameless\n");
    EXPECT_EQ(log.Errors(), "KLog|ERROR|nameless\n");
}

TEST(PackageLog, TheSharedLoggerCanBeReplaced) {
    const Testing::LogCapture log;
    KLog::SetLogger(&ShopLog::Logger());
    KLog::Debug("hidden");
    KLog::Info("lent");
    KLog::SetLogger(nullptr);
    KLog::Info("own");
    EXPECT_EQ(log.Text(), "KLog|INFO|Korvin.Shop|lent\nKLog|INFO|own\n");
}

TEST(PackageLog, FatalStampsTheErrorWhateverTheMaskAndWritesNothing) {
    const LoggersRestored restored;
    const Testing::LogCapture log;
    ShopLog::SetLogLevel(LogLevel::None);
    const Engine::TimeoutException error = ShopLog::Fatal(Engine::TimeoutException("late"));
    EXPECT_EQ(error.Message(), "KLog|FATAL|Korvin.Shop|late");
    EXPECT_EQ(log.Text(), "");
}

TEST(PackageLog, FormattedLinesColourTheFirstLinesApartAndNameTheCaller) {
    const LoggersRestored restored;
    const Testing::LogCapture log;
    LogUtil::IsFormattingEnabled = true;
    KLog::SetLogEntryLines(1);
    KLog::Debug("a\nb\nc");
    EXPECT_THAT(log.Text(),
                testing::HasSubstr("|<color=#57AEFF>a</color>\n<color=#57AEFF>b\nc</color> (at <b><a "));
    EXPECT_THAT(log.Text(), testing::HasSubstr(" → TestBody( )"));
}

}  // namespace
}  // namespace Korvin
