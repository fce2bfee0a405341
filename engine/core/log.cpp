/*
 * Sends each entry to stderr, if it is severe enough, and then to every listener whatever its
 * severity. The functions for one severity, Exception and ErrorOnce all end in Write, which holds
 * the console's lock from the terminal through the last listener, so entries from different
 * threads stay whole and arrive everywhere in one order. The lock is recursive because ErrorOnce
 * calls Error while holding it, and a listener that logs comes back into Write on the same thread.
 */
#include "engine/core/log.h"

#include <fmt/format.h>

#include <list>
#include <mutex>
#include <set>
#include <string>

namespace Engine::Log {
namespace {

struct Console {
    std::recursive_mutex Mutex;
    Severity TerminalSeverity = Severity::Info;
    std::list<std::function<void(Severity, std::string_view)>> Listeners;
    std::set<std::string, std::less<>> Reported;
};

// Never destroyed: destructors of other statics still log.
Console& TheConsole() {
    static Console& console = *new Console;
    return console;
}

const char* Prefix(Severity severity) {
    switch (severity) {
        case Severity::Warning: return "warning: ";
        case Severity::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Write(Severity severity, std::string_view text) {
    Console& console = TheConsole();
    const std::lock_guard lock(console.Mutex);
    if (severity >= console.TerminalSeverity) {
        const std::string line = fmt::format("{}{}\n", Prefix(severity), text);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    for (const auto& listener : console.Listeners) listener(severity, text);
}

void Info(std::string_view text) {
    Write(Severity::Info, text);
}

void Warning(std::string_view text) {
    Write(Severity::Warning, text);
}

void Error(std::string_view text) {
    Write(Severity::Error, text);
}

void Exception(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Error(exception.what());
    } catch (...) {
        Error("unknown exception");
    }
}

void ErrorOnce(std::string_view text) {
    const std::lock_guard lock(TheConsole().Mutex);
    // The set keeps each text for the rest of the run; emplace reports false for one already
    // there, which is then dropped.
    if (TheConsole().Reported.emplace(text).second) Error(text);
}

void SetTerminalSeverity(Severity lowest) {
    const std::lock_guard lock(TheConsole().Mutex);
    TheConsole().TerminalSeverity = lowest;
}

Subscription Listen(std::function<void(Severity, std::string_view)> listener) {
    Console& console = TheConsole();
    const std::lock_guard lock(console.Mutex);
    // A list's iterators survive the adding and removing of other entries, so this one still finds
    // its listener when the subscription ends.
    const auto entry = console.Listeners.insert(console.Listeners.end(), std::move(listener));
    return Subscription([entry] {
        const std::lock_guard lock(TheConsole().Mutex);
        TheConsole().Listeners.erase(entry);
    });
}

}  // namespace Engine::Log
