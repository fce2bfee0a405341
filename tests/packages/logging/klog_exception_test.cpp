#include "packages/logging/klog_exception.h"

#include <gmock/gmock.h>

namespace Korvin {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

[[gnu::noinline]] KLogException MadeByTheLogger() {
    return KLogException("made");
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST(KLogException, ItsTraceStartsWhereItWasMadeAndMayLeaveFramesOff) {
    KLogException error = MadeByTheLogger();
    EXPECT_EQ(error.Message(), "made");
    EXPECT_EQ(KLogException().Message(), "The logger failed.");
    error.SkipFrames = 1;
    EXPECT_THAT(FirstLine(error.StackTrace()),
                StartsWith("Korvin::(anonymous namespace)::MadeByTheLogger()"));
    EXPECT_THAT(error.StackTrace(), Not(HasSubstr("klog_exception_test.cpp")));

    LogUtil::IsStackTraceSkipFramesEnabled = true;
    const std::string trace = error.StackTrace();
    LogUtil::IsStackTraceSkipFramesEnabled = false;
    EXPECT_THAT(FirstLine(trace), Not(HasSubstr("MadeByTheLogger")));
    EXPECT_THAT(FirstLine(trace), HasSubstr("klog_exception_test.cpp:"));
}

}  // namespace
}  // namespace Korvin
