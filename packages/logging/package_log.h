// A package's static logger, made on first use:
//
//     using AuthKLog = PackageLog<"KorvinAuth", QuietInProduction>;
//     AuthKLog::Info("Signed in.");
//     throw AuthKLog::Fatal(InvalidOperationException("Sign in first."));
#pragma once

#include <algorithm>

#include "packages/logging/klogger.h"

namespace Korvin {

// The level rules. Each is applied once, to a new logger.
using LevelRule = void (*)(KLogImpl&);
// Verbose and Debug off.
void Quiet(KLogImpl& logger);
void QuietInProduction(KLogImpl& logger);
// Every level on.
void Talkative(KLogImpl& logger);
void TalkativeOutsideProduction(KLogImpl& logger);

template <std::size_t Size>
struct LogName {
    constexpr LogName(const char (&text)[Size]) { std::copy_n(text, Size, Text); }
    char Text[Size];
};

// The operations of `Facade::Logger()` as static ones.
template <class Facade>
class LogFacade {
    static IKLogger& Logger() { return Facade::Logger(); }

public:
    using Caller = std::source_location;

    static int LogEntryLines() { return Logger().LogEntryLines(); }
    static void SetLogEntryLines(int lines) { Logger().SetLogEntryLines(lines); }
    static Korvin::LogLevel LogLevel() { return Logger().LogLevel(); }
    static void SetLogLevel(Korvin::LogLevel levels) { Logger().SetLogLevel(levels); }
    static bool IsEnableFlags(Korvin::LogLevel levels) { return Logger().IsEnableFlags(levels); }
    static void EnableFlags(Korvin::LogLevel levels) { Logger().EnableFlags(levels); }
    static void DisableFlags(Korvin::LogLevel levels) { Logger().DisableFlags(levels); }

    static void Log(Korvin::LogLevel level, std::string_view message, Caller caller = Caller::current()) {
        Logger().Log(level, message, caller);
    }
    static void Verbose(std::string_view message, Caller caller = Caller::current()) {
        Logger().Verbose(message, caller);
    }
    static void Debug(std::string_view message, Caller caller = Caller::current()) {
        Logger().Debug(message, caller);
    }
    static void Info(std::string_view message, Caller caller = Caller::current()) {
        Logger().Info(message, caller);
    }
    static void Warning(std::string_view message, Caller caller = Caller::current()) {
        Logger().Warning(message, caller);
    }
    static void Error(std::string_view message, Caller caller = Caller::current()) {
        Logger().Error(message, caller);
    }

    template <class Exception>
    [[nodiscard]] static Exception Fatal(Exception error, Caller caller = Caller::current()) {
        return Logger().Fatal(std::move(error), caller);
    }
};

template <LogName DisplayName, LevelRule Rule = nullptr, LogName Organization = "Korvin">
class PackageLog : public LogFacade<PackageLog<DisplayName, Rule, Organization>> {
public:
    // Never destroyed, since pooled threads and other statics may write until the very end.
    static KLogImpl& Logger() {
        static KLogImpl* const logger = Create();
        return *logger;
    }

private:
    static KLogImpl* Create() {
        auto* logger = new KLogImpl({Organization.Text, DisplayName.Text});
        if constexpr (Rule != nullptr) Rule(*logger);
        return logger;
    }
};

// For code without a package of its own.
class KLog : public LogFacade<KLog> {
public:
    static IKLogger& Logger();
    // It must outlive whoever may write. Null goes back to the nameless console logger.
    static void SetLogger(IKLogger* logger);
};

}  // namespace Korvin
