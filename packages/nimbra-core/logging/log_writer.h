// The two ends of an event's way out: a formatter makes its text, and a writer puts that somewhere.
#pragma once

#include <memory>

#include "engine/core/task.h"
#include "packages/nimbra-core/logging/log_event.h"

namespace Nimbra::V2::Core {

class ILogFormatter {
public:
    virtual ~ILogFormatter() = default;
    // Chosen on first use, from those registered with LoggingDefaultAttribute by then.
    static const std::shared_ptr<ILogFormatter>& Default();

    virtual std::string ToString(const LogEvent& logEvent) const = 0;
};

// Called on the thread that logs.
class ILogWriter {
public:
    virtual ~ILogWriter() = default;
    // Chosen like the default formatter.
    static const std::shared_ptr<ILogWriter>& Default();

    virtual const ILogFormatter& Formatter() const = 0;
    void Write(const LogEvent& logEvent) { Write(Formatter().ToString(logEvent), logEvent); }
    virtual void Write(const std::string& formattedResult, const LogEvent& source) = 0;
    virtual Engine::Task<> DisposeAsync() { return {}; }
};

}  // namespace Nimbra::V2::Core
