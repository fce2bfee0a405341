// One analytics event, complete: as the client makes it, the device stores it and the sinks receive it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace Korvin::Analytics::EventLogging {

// Chooses the sinks of an event.
enum class LoggerOptions : std::int32_t {
    // The client's own choice.
    Default = 0,
    Console = 1,
    AppsFlyer = 2,
    GoogleCloudLogging = 4,
    FirebaseAnalytics = 8,
    // Reserved: no sink has it.
    Kafka = 1024,
    All = 0x3FFFFFFF,
};

constexpr LoggerOptions operator|(LoggerOptions a, LoggerOptions b) {
    return LoggerOptions{static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b)};
}

constexpr bool Overlap(LoggerOptions a, LoggerOptions b) {
    return static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b);
}

enum class Env { dev, qa, prod };
BOOST_DESCRIBE_ENUM(Env, dev, qa, prod)

enum class SenderType { Server = 1, Client = 2 };

namespace EventMsgConst {
inline constexpr const char* GameEvent = "GAME_EVENT";
}

namespace EventNameConst {
inline constexpr const char *ItemTrace = "item_trace", *SessionStart = "session_start",
                            *SessionPause = "session_pause", *SessionResume = "session_resume",
                            *SessionEnd = "session_end";
}

namespace EventKeyConst {
inline constexpr const char *Country = "country", *Env = "env", *EventName = "event_name",
                            *EventType = "event_type", *GameId = "game_id", *LogApiVersion = "log_api_ver",
                            *Os = "os", *UserId = "user_id", *Message = "message", *Version = "version",
                            *Params = "params", *Values = "values", *NetworkStatus = "network_status",
                            *EventSequence = "event_sequence", *Time = "time", *Uuid = "uuid",
                            *SessionId = "session_id", *SessionTime = "session_time", *Device = "device";
}

struct EventLogParam {
    std::string name;
    Engine::Json value;

    // With the value as text.
    Engine::Json ToDictionary() const;
};
BOOST_DESCRIBE_STRUCT(EventLogParam, (), (name, value))

struct EventLogItemTrace {
    std::string label;
    int id = 0, type = 0;
    std::int64_t before = 0, after = 0;

    Engine::Json ToDictionary() const;
};
BOOST_DESCRIBE_STRUCT(EventLogItemTrace, (), (label, id, type, before, after))

struct EventLogConfig {
    int GameId = 0;
    std::string Env;
    EventLogging::SenderType SenderType = SenderType::Client;
    std::string LogApiVersion;
};
BOOST_DESCRIBE_STRUCT(EventLogConfig, (), (GameId, Env, SenderType, LogApiVersion))

struct EventLogUserProperty {
    std::string UserId, Version, Os, Country;
    // Unix microseconds.
    std::int64_t Time = 0;
    // The device id: never write it to the local log.
    std::string Uuid;
    std::string SessionId;
    // Milliseconds.
    std::int64_t SessionTime = 0;
    std::optional<std::string> Device;
};
BOOST_DESCRIBE_STRUCT(EventLogUserProperty, (),
                      (UserId, Version, Os, Country, Time, Uuid, SessionId, SessionTime, Device))

struct GameEventLogData {
    std::string EventName;
    std::vector<EventLogParam> ParamList;
    std::vector<EventLogItemTrace> ItemTraceList;
    EventLogConfig Config;
    EventLogUserProperty UserProperty;
    EventLogging::LoggerOptions LoggerOptions = LoggerOptions::Default;
};
BOOST_DESCRIBE_STRUCT(GameEventLogData, (),
                      (EventName, ParamList, ItemTraceList, Config, UserProperty, LoggerOptions))

// Whole milliseconds, times a thousand.
std::int64_t ToUnixTimestampMicroSeconds(Engine::DateTime time);

namespace Stringifier {
// A text as it is, a number in plain digits, and anything else as compact JSON without its null members.
std::string FromObject(const Engine::Json& value);
}  // namespace Stringifier

namespace EventPayloadFactory {
Engine::Json CreateGameEventPayload(const GameEventLogData& event);
}

}  // namespace Korvin::Analytics::EventLogging
