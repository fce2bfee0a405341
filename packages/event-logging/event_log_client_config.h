// What a client is made with. What is not given comes from the build and the device.
#pragma once

#include "packages/event-logging/event_data.h"

namespace Korvin::Analytics::EventLogging {

struct EventLogClientConfig {
    static constexpr const char* Unknown = "UNKNOWN";

    EventLogClientConfig(Env env, int gameId, const std::string& country, LoggerOptions defaultLoggerOptions);
    EventLogClientConfig(int gameId, const std::string& country, LoggerOptions defaultLoggerOptions);
    EventLogClientConfig(const std::string& country, LoggerOptions defaultLoggerOptions);
    explicit EventLogClientConfig(LoggerOptions defaultLoggerOptions);

    static Env GetEnv();
    static std::string GetOs();

    EventLogging::EventLogConfig EventLogConfig;
    EventLogging::EventLogUserProperty EventLogUserProperty;
    LoggerOptions DefaultLoggerOptions;
};

// The options, and the console too in every build but production.
LoggerOptions WithConsoleOutsideProduction(LoggerOptions options);

}  // namespace Korvin::Analytics::EventLogging
