/*
 * Formats the backend library's log events as text and passes them to the package logger.
 * RegisterDefaults offers the formatter and the writer as defaults, and the writer's Default takes
 * the formatter that is the default at that moment. Write then picks the logger's method from the
 * level of the event.
 */
#include "packages/nimbra-client/logging/client_log_writer.h"

#include <climits>
#include <mutex>

#include "engine/core/format.h"
#include "packages/nimbra-core/logging/logging_default_attribute.h"

namespace Nimbra::V2::Client {
using namespace Engine;
using namespace Core;

std::shared_ptr<ILogFormatter> ClientLogFormatter::Default() {
    static const auto instance = std::make_shared<ClientLogFormatter>();
    return instance;
}

std::string ClientLogFormatter::ToString(const LogEvent& logEvent) const {
    std::string text =
        Format("[{0}] {1} | {2}\n", EnumName(logEvent.logLayer), logEvent.category, logEvent.message);
    if (logEvent.exception) text += DescribeError(logEvent.exception) + "\n";
    // The context follows the message as indented JSON, so one event takes up several lines.
    const Json context = {{"timestamp", ToJson(logEvent.timestamp)},
                          {"categoryPath", logEvent.categoryPath},
                          {"loggerHashPath", logEvent.loggerHashPath},
                          {"parameters", logEvent.parameters},
                          {"threadId", logEvent.threadId},
                          {"CallerTag", ToJson(logEvent.CallerTag())}};
    return text + DumpJson(context, 2);
}

std::shared_ptr<ILogWriter> ClientLogWriter::Default() {
    // The formatter is looked up at the first call and kept, so a default that changes later does
    // not reach this writer.
    static const auto instance = std::make_shared<ClientLogWriter>(ILogFormatter::Default());
    return instance;
}

void ClientLogWriter::RegisterDefaults() {
    static std::once_flag registered;
    // Each application builder calls this, but the registration runs once in the process; a second
    // thread waits until the first has finished.
    std::call_once(registered, [] {
        constexpr LoggingDefaultAttribute Priorities{.NormalPriority = 0, .GcpPriority = INT_MAX};
        Priorities.Register<ILogFormatter>(LoggingDefaultAttribute::ClientModule,
                                           ClientLogFormatter::Default);
        Priorities.Register<ILogWriter>(LoggingDefaultAttribute::ClientModule, Default);
    });
}

ClientLogWriter::ClientLogWriter(std::shared_ptr<ILogFormatter> formatter)
    : kLog({"Nimbra.V2", "Client"}), formatter(std::move(formatter)) {
    // With the flags for all levels on, it is not left to the logger's initial flags which events
    // get through.
    kLog.EnableFlags(Korvin::LogLevel::All);
}

// The line names the place that logged the event, not this writer.
void ClientLogWriter::Write(const std::string& formatted, const LogEvent& source) {
    // The path may be absent. When present it is only viewed, not copied, so the caller object
    // must not outlive the event.
    const Korvin::KLogCaller caller("", source.filePath ? std::string_view(*source.filePath) : "",
                                    source.lineNumber);
    // Fatal is written as an error. There is no default case, so a level without a case here is
    // not written at all.
    switch (source.level) {
        case LogLevel::Trace: return kLog.Verbose(formatted, caller);
        case LogLevel::Debug: return kLog.Debug(formatted, caller);
        case LogLevel::Info: return kLog.Info(formatted, caller);
        case LogLevel::Warn: return kLog.Warning(formatted, caller);
        case LogLevel::Error:
        case LogLevel::Fatal: return kLog.Error(formatted, caller);
    }
}

}  // namespace Nimbra::V2::Client
