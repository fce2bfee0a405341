#include "packages/event-logging/event_log_user_property_builder.h"

namespace Korvin::Analytics::EventLogging {

EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::From(const EventLogUserProperty& property) {
    userId = property.UserId;
    version = property.Version;
    os = property.Os;
    country = property.Country;
    time = property.Time;
    uuid = property.Uuid;
    sessionId = property.SessionId;
    sessionTime = property.SessionTime;
    device = property.Device;
    return *this;
}

EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::SetUserId(std::string value) {
    return Store(userId, std::move(value));
}

EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::SetVersion(std::string value) {
    return Store(version, std::move(value));
}

EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::SetOs(std::string value) {
    return Store(os, std::move(value));
}

EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::SetCountry(std::string value) {
    return Store(country, std::move(value));
}

EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::SetTime(Engine::DateTime value) {
    return Store(time, ToUnixTimestampMicroSeconds(value));
}

EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::SetUuid(std::string value) {
    return Store(uuid, std::move(value));
}

EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::SetSessionId(std::string value) {
    return Store(sessionId, std::move(value));
}

EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::SetSessionTime(std::int64_t milliseconds) {
    return Store(sessionTime, milliseconds);
}

EventLogUserPropertyBuilder& EventLogUserPropertyBuilder::SetDevice(std::optional<std::string> value) {
    return Store(device, std::move(value));
}

EventLogUserProperty EventLogUserPropertyBuilder::Build() const {
    return {.UserId = userId.value_or(""),
            .Version = version.value_or(""),
            .Os = os.value_or(""),
            .Country = country.value_or(""),
            .Time = time,
            .Uuid = uuid.value_or(""),
            .SessionId = sessionId.value_or(""),
            .SessionTime = sessionTime,
            .Device = device};
}

}  // namespace Korvin::Analytics::EventLogging
