// Gathers the common user properties of the events one at a time, and keeps them between events.
#pragma once

#include "packages/event-logging/event_data.h"

namespace Korvin::Analytics::EventLogging {

class EventLogUserPropertyBuilder {
public:
    EventLogUserPropertyBuilder& From(const EventLogUserProperty& property);
    EventLogUserPropertyBuilder& SetUserId(std::string value);
    EventLogUserPropertyBuilder& SetVersion(std::string value);
    EventLogUserPropertyBuilder& SetOs(std::string value);
    EventLogUserPropertyBuilder& SetCountry(std::string value);
    // Kept as Unix microseconds.
    EventLogUserPropertyBuilder& SetTime(Engine::DateTime time);
    EventLogUserPropertyBuilder& SetUuid(std::string value);
    EventLogUserPropertyBuilder& SetSessionId(std::string value);
    EventLogUserPropertyBuilder& SetSessionTime(std::int64_t milliseconds);
    EventLogUserPropertyBuilder& SetDevice(std::optional<std::string> value);

    // A text that was never set is empty; the device stays absent.
    EventLogUserProperty Build() const;

private:
    template <class Field, class Value>
    EventLogUserPropertyBuilder& Store(Field& field, Value value) {
        field = std::move(value);
        return *this;
    }

    std::optional<std::string> userId, version, os, country;
    std::int64_t time = 0;
    std::optional<std::string> uuid, sessionId;
    std::int64_t sessionTime = 0;
    std::optional<std::string> device;
};

}  // namespace Korvin::Analytics::EventLogging
