#include "packages/nimbra-core/logging/json_log_formatter.h"

namespace Nimbra::V2::Core {
using namespace Engine;

namespace {

void AddUnlessEmpty(Json& jObject, const char* name, const std::string& text) {
    if (!text.empty()) jObject[name] = text;
}

}  // namespace

std::string JsonLogFormatter::ToString(const LogEvent& logEvent) const {
    Json jObject = {{"logLayer", EnumName(logEvent.logLayer)}, {"threadId", logEvent.threadId}};
    AddUnlessEmpty(jObject, "category", logEvent.category);
    AddUnlessEmpty(jObject, "categoryPath", logEvent.categoryPath);
    AddUnlessEmpty(jObject, "loggerHash", logEvent.loggerHash);
    AddUnlessEmpty(jObject, "loggerHashPath", logEvent.loggerHashPath);
    AddLevel(jObject, logEvent.level);
    AddTimestamp(jObject, logEvent.timestamp);
    AddMessage(jObject, logEvent.message, logEvent.exception);
    AddException(jObject, logEvent.exception);
    AddAccountId(jObject, logEvent.accountId.value_or(""));
    AddTraceId(jObject, logEvent.trace.value_or(""));
    if (!logEvent.parameters.is_null()) jObject["parameters"] = logEvent.parameters;
    if (const auto tag = logEvent.CallerTag()) jObject["CallerTag"] = *tag;
    return DumpJson(jObject, Formatting == JsonFormatting::Indented ? 2 : -1);
}

void JsonLogFormatter::AddLevel(Json& jObject, LogLevel level) const {
    jObject["level"] = EnumName(level);
}

void JsonLogFormatter::AddTimestamp(Json& jObject, DateTime timestamp) const {
    jObject["timestamp"] = timestamp.ToUniversalTime().ToString("O");
}

void JsonLogFormatter::AddMessage(Json& jObject, const std::string& message,
                                  const std::exception_ptr& exception) const {
    AddUnlessEmpty(jObject, "message", message.empty() ? ErrorMessage(exception) : message);
}

void JsonLogFormatter::AddException(Json& jObject, const std::exception_ptr& exception) const {
    if (exception) jObject["exception"] = DescribeError(exception);
}

void JsonLogFormatter::AddAccountId(Json& jObject, const std::string& accountId) const {
    AddUnlessEmpty(jObject, "accountId", accountId);
}

void JsonLogFormatter::AddTraceId(Json& jObject, const std::string& trace) const {
    AddUnlessEmpty(jObject, "trace", trace);
}

}  // namespace Nimbra::V2::Core
