#include "packages/event-logging/event_log_client_config.h"

#include "engine/core/format.h"
#include "engine/core/program.h"
#include "engine/core/strings.h"
#include "engine/host/locale.h"
#include "packages/auth-session/korvin_uuid.h"
#include "packages/configuration/korvin_config.h"
#include "packages/configuration/runtime_platform.h"
#include "packages/event-logging/event_log_user_property_builder.h"

namespace Korvin::Analytics::EventLogging {

EventLogClientConfig::EventLogClientConfig(Env env, int gameId, const std::string& country,
                                           LoggerOptions options)
    : EventLogConfig{gameId, Engine::ToText(env), SenderType::Client, "1.1.0"},
      EventLogUserProperty(EventLogUserPropertyBuilder()
                               .SetVersion(Engine::ProgramVersion())
                               .SetOs(GetOs())
                               .SetCountry(Engine::IsBlank(country) ? Unknown : country)
                               .SetUuid(KorvinUUID::GetUniqueId())
                               .SetDevice(KorvinConfig::EmulatorInfo::DeviceModel())
                               .Build()),
      DefaultLoggerOptions(options) {}

EventLogClientConfig::EventLogClientConfig(int gameId, const std::string& country, LoggerOptions options)
    : EventLogClientConfig(GetEnv(), gameId, country, options) {}

EventLogClientConfig::EventLogClientConfig(const std::string& country, LoggerOptions options)
    : EventLogClientConfig(KorvinConfig::Game::Id(), country, options) {}

EventLogClientConfig::EventLogClientConfig(LoggerOptions options)
    : EventLogClientConfig(Engine::Locale::Current().Region, options) {}

Env EventLogClientConfig::GetEnv() {
    return KorvinConfig::Env::IsProduction ? Env::prod : KorvinConfig::Env::IsQa ? Env::qa : Env::dev;
}

std::string EventLogClientConfig::GetOs() {
    const RuntimePlatform platform = CurrentRuntimePlatform();
    if (platform == RuntimePlatform::IPhonePlayer) return "IOS";
    return platform == RuntimePlatform::Android ? "ANDROID" : "EDITOR";
}

LoggerOptions WithConsoleOutsideProduction(LoggerOptions options) {
    return KorvinConfig::Env::IsProduction ? options : options | LoggerOptions::Console;
}

}  // namespace Korvin::Analytics::EventLogging
