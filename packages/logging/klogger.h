// The logger of the service packages: one console line per call, filtered by a mask of levels. Any thread may
// write.
#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/core/errors.h"

namespace Korvin {

enum class LogLevel : std::uint8_t {
    None = 0,
    Verbose = 1,
    Debug = 2,
    Info = 4,
    Warning = 8,
    Error = 16,
    Fatal = 32,
    All = 255
};

constexpr LogLevel operator|(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<int>(a) | static_cast<int>(b));
}

namespace LogUtil {
// For a console that shows rich text: colours, and links to the caller and the documentation.
inline std::atomic<bool> IsFormattingEnabled = false;
// For a console that opens a frame's source: a KLogException's trace then leaves off its SkipFrames frames
// and names the file and line of each.
inline std::atomic<bool> IsStackTraceSkipFramesEnabled = false;
}  // namespace LogUtil

struct KLogInformation {
    std::string OrganizationName;
    std::string DisplayName;
    std::string DocumentationLink;

    bool IsEmpty() const;
    // "Korvin.Table"
    std::string ToString() const;
};

class IKLogOptions {
public:
    virtual ~IKLogOptions() = default;

    virtual Korvin::LogLevel LogLevel() const = 0;
    virtual void SetLogLevel(Korvin::LogLevel levels) = 0;
    virtual bool IsEnableFlags(Korvin::LogLevel levels) const = 0;
    virtual void EnableFlags(Korvin::LogLevel levels) = 0;
    virtual void DisableFlags(Korvin::LogLevel levels) = 0;

    // How many lines of a formatted message are coloured one by one: -1 for all, 0 for no colour.
    virtual int LogEntryLines() const = 0;
    virtual void SetLogEntryLines(int lines) = 0;
};

// Where a line was logged from: the compiler fills it in at each call site, and a writer that passes on lines
// logged elsewhere names their place. The texts outlive the call.
struct KLogCaller {
    KLogCaller(std::source_location location)
        : MemberName(location.function_name()),
          FilePath(location.file_name()),
          LineNumber(static_cast<int>(location.line())) {}
    KLogCaller(std::string_view memberName, std::string_view filePath, int lineNumber)
        : MemberName(memberName), FilePath(filePath), LineNumber(lineNumber) {}

    std::string_view MemberName;
    std::string_view FilePath;
    int LineNumber;
};

class IKLogger : public IKLogOptions {
public:
    using Caller = KLogCaller;

    void Log(Korvin::LogLevel level, std::string_view message,
             Caller caller = std::source_location::current()) const {
        if (IsEnableFlags(level)) Write(level, BuildLine(level, message, caller));
    }
    void Verbose(std::string_view message, Caller caller = std::source_location::current()) const {
        Log(LogLevel::Verbose, message, caller);
    }
    void Debug(std::string_view message, Caller caller = std::source_location::current()) const {
        Log(LogLevel::Debug, message, caller);
    }
    void Info(std::string_view message, Caller caller = std::source_location::current()) const {
        Log(LogLevel::Info, message, caller);
    }
    void Warning(std::string_view message, Caller caller = std::source_location::current()) const {
        Log(LogLevel::Warning, message, caller);
    }
    void Error(std::string_view message, Caller caller = std::source_location::current()) const {
        Log(LogLevel::Error, message, caller);
    }

    // Writes nothing: makes the error's message a log line, and hands it back to be thrown.
    template <std::derived_from<Engine::Exception> Error>
    [[nodiscard]] Error Fatal(Error error, Caller caller = std::source_location::current()) const {
        error.SetMessage(BuildLine(LogLevel::Fatal, error.Message(), caller));
        return error;
    }

private:
    virtual std::string BuildLine(Korvin::LogLevel level, std::string_view message, Caller caller) const = 0;
    virtual void Write(Korvin::LogLevel level, const std::string& line) const = 0;
};

// Writes to the console. At first every level but Verbose is on.
class KLogImpl : public IKLogger {
public:
    explicit KLogImpl(KLogInformation identity = {}) : identity(std::move(identity)) {}

    Korvin::LogLevel LogLevel() const override { return static_cast<Korvin::LogLevel>(mask.load()); }
    void SetLogLevel(Korvin::LogLevel levels) override { mask = Bits(levels); }
    bool IsEnableFlags(Korvin::LogLevel levels) const override { return mask & Bits(levels); }
    void EnableFlags(Korvin::LogLevel levels) override { mask |= Bits(levels); }
    void DisableFlags(Korvin::LogLevel levels) override { mask &= ~Bits(levels); }
    int LogEntryLines() const override { return entryLines; }
    void SetLogEntryLines(int lines) override { entryLines = lines; }

private:
    static std::uint8_t Bits(Korvin::LogLevel levels) { return static_cast<std::uint8_t>(levels); }

    std::string BuildLine(Korvin::LogLevel level, std::string_view message, Caller caller) const override;
    void Write(Korvin::LogLevel level, const std::string& line) const override;

    KLogInformation identity;
    std::atomic<std::uint8_t> mask = 254;
    std::atomic<int> entryLines = -1;
};

}  // namespace Korvin
