#include "packages/nimbra-core/logging/console_log_writer.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <mutex>

#include "engine/core/format.h"
#include "packages/nimbra-core/logging/logging_default_attribute.h"

namespace Nimbra::V2::Core {
using namespace Engine;

namespace {

std::FILE* StreamOf(LogLevel level) {
    return level >= LogLevel::Error ? stderr : stdout;
}

// The terminal's code for the level's colour.
std::optional<int> ColorOf(LogLevel level) {
    switch (level) {
        case LogLevel::Trace: return 94;
        case LogLevel::Debug: return 90;
        case LogLevel::Warn: return 93;
        case LogLevel::Error: return 91;
        case LogLevel::Fatal: return 31;
        default: return std::nullopt;
    }
}

}  // namespace

std::shared_ptr<ILogWriter> ConsoleLogWriter::Default() {
    static const auto instance = std::make_shared<ConsoleLogWriter>(ILogFormatter::Default());
    return instance;
}

void ConsoleLogWriter::RegisterDefaults() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        using Attribute = LoggingDefaultAttribute;
        constexpr Attribute ForCloud{.NormalPriority = INT_MAX, .GcpPriority = INT_MAX - 1};
        constexpr Attribute ForDeveloper{.NormalPriority = INT_MAX - 1, .GcpPriority = INT_MAX};
        ForCloud.Register<ILogWriter>(Attribute::CoreModule, Default);
        ForDeveloper.Register<ILogWriter>(Attribute::CoreModule, LocalConsoleLogWriter::Default);
        ForDeveloper.Register<ILogFormatter>(Attribute::CoreModule, LocalConsoleLogFormatter::Default);
    });
}

void ConsoleLogWriter::Write(const std::string& formattedResult, const LogEvent& source) {
    std::FILE* stream = StreamOf(source.level);
    const std::string line = formattedResult + '\n';
    if (std::fwrite(line.data(), 1, line.size(), stream) != line.size() || std::fflush(stream) != 0)
        throw IOException("The console cannot be written to.");
}

std::shared_ptr<ILogWriter> LocalConsoleLogWriter::Default() {
    static const auto instance = std::make_shared<LocalConsoleLogWriter>(ILogFormatter::Default());
    return instance;
}

// The colour and its end travel in the line's one write, so lines of other threads cannot come between them.
void LocalConsoleLogWriter::Write(const std::string& formattedResult, const LogEvent& source) {
    const auto color = isatty(fileno(StreamOf(source.level))) ? ColorOf(source.level) : std::nullopt;
    ConsoleLogWriter::Write(color ? Format("\x1b[{0}m{1}\x1b[39m", color, formattedResult) : formattedResult,
                            source);
}

std::shared_ptr<ILogFormatter> LocalConsoleLogFormatter::Default() {
    static const auto instance = std::make_shared<LocalConsoleLogFormatter>();
    return instance;
}

std::string LocalConsoleLogFormatter::ToString(const LogEvent& logEvent) const {
    std::string text = logEvent.timestamp.ToLocalTime().ToString("HH:mm:ss.fff");
    text += Format(" | {0} | [{1}] {2} | {3}", logEvent.level, logEvent.logLayer, logEvent.category,
                   logEvent.message);
    if (const auto tag = logEvent.CallerTag()) text += " (" + *tag + ")";
    if (!logEvent.parameters.is_null()) text += " " + DumpJson(logEvent.parameters, 2);
    if (logEvent.exception) text += "\n" + DescribeError(logEvent.exception);
    return text;
}

}  // namespace Nimbra::V2::Core
