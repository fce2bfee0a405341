// The level operations, for anything that can write an event. The plain ones are for code that uses this
// library, the Internal ones for the library itself. Parameters are a JSON object, or null.
#pragma once

#include <source_location>

#include "packages/nimbra-core/logging/log_event.h"

// Declares Info, InternalInfo and their kin in terms of WriteImpl. They are static in one class and const in
// another, which no base class can give to both.
#define NIMBRA_LOG_OPERATION(before, after, name, layer, level, ...)                              \
    before void name(__VA_OPT__(__VA_ARGS__, ) std::string_view message,                          \
                     const Engine::Json& parameters = {}, std::exception_ptr exception = nullptr, \
                     std::source_location caller = std::source_location::current()) after {       \
        WriteImpl(LogLayer::layer, level, message, parameters, std::move(exception), caller);     \
    }
#define NIMBRA_LOG_LEVEL(before, after, name)                       \
    NIMBRA_LOG_OPERATION(before, after, name, Game, LogLevel::name) \
    NIMBRA_LOG_OPERATION(before, after, Internal##name, Nimbra, LogLevel::name)
#define NIMBRA_LOG_OPERATIONS(before, after)                                \
    NIMBRA_LOG_LEVEL(before, after, Trace)                                  \
    NIMBRA_LOG_LEVEL(before, after, Debug)                                  \
    NIMBRA_LOG_LEVEL(before, after, Info)                                   \
    NIMBRA_LOG_LEVEL(before, after, Warn)                                   \
    NIMBRA_LOG_LEVEL(before, after, Error)                                  \
    NIMBRA_LOG_LEVEL(before, after, Fatal)                                  \
    NIMBRA_LOG_OPERATION(before, after, Write, Game, level, LogLevel level) \
    NIMBRA_LOG_OPERATION(before, after, InternalWrite, Nimbra, level, LogLevel level)
