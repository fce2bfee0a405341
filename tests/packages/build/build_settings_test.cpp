/*
 * Checks the command-line arguments made from build settings, the build time read from JSON, and
 * the marking of logged exceptions. The settings are parsed from JSON text, so the tests cover the
 * field names and number conversions along with the result.
 */
#include <gmock/gmock.h>

#include "packages/build/build_logger.h"
#include "packages/build/local_build_setting.h"
#include "tests/support/engine/engine_test.h"

namespace Korvin::Build {
namespace {

using namespace Engine;
using testing::EndsWith;

TEST(BuildSettings, ArgumentsEndWithThePairsOfTheTarget) {
    EXPECT_EQ(LocalBuildSetting().CreateArguments("Android").size(), 36u);
    // RunInXcodeAs 7 comes out as Release and CreateSymbolsZip 2 as Debugging. The four lists each
    // hold one pair, with different names and values, so that each can be recognized in the line.
    const auto setting = FromJsonText<LocalBuildSetting>(R"({
        "BuildMode": "QA", "Aab": true, "RunInXcodeAs": 7, "CreateSymbolsZip": 2,
        "PlayerSettingsValues": [{"Name": "p", "Value": "1"}], "AndroidValues": [{"Name": "a", "Value": "2"}],
        "iOSValues": [{"Name": "i", "Value": "3"}], "SplashSettingsValues": [{"Name": "s", "Value": "4"}]})");
    const auto line = [&](const char* target) { return Join(setting.CreateArguments(target), " "); };
    // The expression must match the whole line, so nothing may follow the splash pair, and the iOS
    // pair must be absent from the end for this target.
    EXPECT_THAT(line("AOS"), testing::MatchesRegex(
                                 "-BuildTarget AOS -BuildMode QA .* -RunInXcodeAs Release .* -Aab true -Pad "
                                 "false .* -CreateSymbolsZip Debugging .* -p 1 -aos:a 2 -splash:s 4"));
    EXPECT_THAT(line("iPhone"), EndsWith("-p 1 -ios:i 3 -splash:s 4"));
    EXPECT_THAT(line("webgl"), EndsWith("-p 1 -splash:s 4"));
}

TEST(BuildSettings, TheBuildTimeIsReadFromItsTicks) {
    // Ticks are 100 ns steps counted from the year 1, and this many lead to the start of 1970.
    EXPECT_EQ(FromJsonText<AppBuildSetting>(R"({"_buildTimeUtcTicks": 621355968000000000})").BuildTimeUtc(),
              DateTime::UnixEpoch());
}

TEST(BuildLogger, MarksAnExceptionOnce) {
    const Testing::LogCapture log;
    // A message that already carries the mark is logged as it is, while a plain one gets a line
    // with the mark before it.
    BuildLogger::LogException(std::make_exception_ptr(Exception("[Korvin Build] ERROR marked")));
    BuildLogger::LogException(std::make_exception_ptr(Exception("plain")));
    EXPECT_EQ(log.Errors(), "[Korvin Build] ERROR marked\n[Korvin Build] ERROR\nplain\n");
}

}  // namespace
}  // namespace Korvin::Build
