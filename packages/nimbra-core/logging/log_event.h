// What one enabled logging call hands to its logger's writers.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "engine/core/json.h"

namespace Nimbra::V2::Core {

enum class LogLevel { Trace, Debug, Info, Warn, Error, Fatal };
BOOST_DESCRIBE_ENUM(LogLevel, Trace, Debug, Info, Warn, Error, Fatal)

// Who wrote an event: this library, or the code that uses it.
enum class LogLayer { Nimbra, Game, Microsoft };
BOOST_DESCRIBE_ENUM(LogLayer, Nimbra, Game, Microsoft)

struct LogEvent {
    Engine::DateTime timestamp = Engine::DateTime::UtcNow();
    LogLevel level = LogLevel::Info;
    // The logger's name, path, hash and hash path.
    std::string category;
    std::string categoryPath;
    std::string loggerHash;
    std::string loggerHashPath;
    std::string message;
    // An object, or null.
    Engine::Json parameters;
    std::exception_ptr exception;
    int threadId = CurrentThreadId();
    std::optional<std::string> accountId;
    std::optional<std::string> trace;
    std::optional<std::string> filePath;
    int lineNumber = 0;
    LogLayer logLayer = LogLayer::Game;

    // "loader.cpp:42"
    std::optional<std::string> CallerTag() const;
    // Threads are numbered from 1 as they first log.
    static int CurrentThreadId();
};

}  // namespace Nimbra::V2::Core
