// An event as one JSON object, for log collectors. A subclass changes a member's form by replacing its Add.
#pragma once

#include "packages/nimbra-core/logging/log_writer.h"

namespace Nimbra::V2::Core {

enum class JsonFormatting { None, Indented };

class JsonLogFormatter : public ILogFormatter {
public:
    explicit JsonLogFormatter(JsonFormatting formatting) : Formatting(formatting) {}

    const JsonFormatting Formatting;

    std::string ToString(const LogEvent& logEvent) const override;

protected:
    virtual void AddLevel(Engine::Json& jObject, LogLevel level) const;
    virtual void AddTimestamp(Engine::Json& jObject, Engine::DateTime timestamp) const;
    virtual void AddMessage(Engine::Json& jObject, const std::string& message,
                            const std::exception_ptr& exception) const;
    virtual void AddException(Engine::Json& jObject, const std::exception_ptr& exception) const;
    virtual void AddAccountId(Engine::Json& jObject, const std::string& accountId) const;
    virtual void AddTraceId(Engine::Json& jObject, const std::string& trace) const;
};

}  // namespace Nimbra::V2::Core
