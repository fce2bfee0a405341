// The records in which a server reports how an item's amount changed, and the logger that takes them.
#pragma once

#include <vector>

#include "engine/core/format.h"
#include "engine/core/json.h"

namespace Nimbra::V2::Core {

namespace ItemTraceValueLabel {
inline constexpr const char* Normal = "normal";
inline constexpr const char* Trace = "trace";
}  // namespace ItemTraceValueLabel

struct ItemTraceValue {
    std::string Label = ItemTraceValueLabel::Trace;
    int Id = 0;
    int Type = 0;
    std::int64_t Before = 0;
    std::int64_t After = 0;

    std::string ToString() const {
        return Engine::Format(
            "ItemTraceValue {{ Label = {0}, Id = {1}, Type = {2}, Before = {3}, After = {4} }}", Label, Id,
            Type, Before, After);
    }
    bool operator==(const ItemTraceValue&) const = default;
};
BOOST_DESCRIBE_STRUCT(ItemTraceValue, (), (Label, Id, Type, Before, After))

struct ItemTraceLogData {
    Engine::Json EventParams = Engine::Json::object();
    std::vector<ItemTraceValue> EventValues;
};

enum class EventLogEnvironment { Dev, Qa, Review, Prod };
enum class EventLogType { Server = 1, Client = 2 };

class IEventLogger {
public:
    virtual ~IEventLogger() = default;

    virtual std::string AccountId() const = 0;
    virtual std::string OS() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual std::string Country() const = 0;
    virtual std::string Uuid() const = 0;
    virtual std::string SessionId() const = 0;
    virtual bool IsSessionActive() const = 0;
    virtual Engine::DateTimeOffset SessionStartedAt() const = 0;
    virtual std::int64_t SessionElapsedMilliSeconds() const = 0;

    virtual bool WriteEventLog(const std::string& eventName, const Engine::Json& paramDictionary) = 0;
    virtual bool WriteItemTrace(const ItemTraceValue& itemTraceValue,
                                const Engine::Json& paramDictionary) = 0;
    virtual bool WriteItemTrace(const ItemTraceLogData& logData) = 0;
};

}  // namespace Nimbra::V2::Core
