#include "packages/event-logging/event_data.h"

#include "engine/core/format.h"

namespace Korvin::Analytics::EventLogging {

using namespace Engine;

namespace {

Json WithoutNullMembers(const Json& value) {
    if (!value.is_structured()) return value;
    Json kept(value.type());
    for (const auto& item : value.items()) {
        if (value.is_array()) {
            kept.push_back(WithoutNullMembers(item.value()));
        } else if (!item.value().is_null()) {
            kept[item.key()] = WithoutNullMembers(item.value());
        }
    }
    return kept;
}

template <class Row>
Json Dictionaries(const std::vector<Row>& rows) {
    Json array = Json::array();
    for (const Row& row : rows) array.push_back(row.ToDictionary());
    return array;
}

}  // namespace

Json EventLogParam::ToDictionary() const {
    return {{"name", name}, {"value", Stringifier::FromObject(value)}};
}

Json EventLogItemTrace::ToDictionary() const {
    return ToJson(*this);
}

// The whole milliseconds are cut toward zero, before 1970 as after.
std::int64_t ToUnixTimestampMicroSeconds(DateTime time) {
    const DateTime utc = time.Kind == DateTimeKind::Local ? time.ToUniversalTime() : time;
    return (utc - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerMillisecond * 1000;
}

std::string Stringifier::FromObject(const Json& value) {
    if (value.is_string()) return value;
    if (!value.is_number_float()) return DumpJson(WithoutNullMembers(value));
    // JSON holds a float as a double; it should still read 0.1, not 0.10000000149.
    const auto number = value.get<double>();
    const auto narrowed = static_cast<float>(number);
    constexpr double FloatsAreWholeFrom = 1 << 23;
    return narrowed == number && std::abs(number) < FloatsAreWholeFrom ? ToText(narrowed) : ToText(number);
}

Json EventPayloadFactory::CreateGameEventPayload(const GameEventLogData& event) {
    namespace Key = EventKeyConst;
    const EventLogUserProperty& user = event.UserProperty;
    return {
        {Key::Message, EventMsgConst::GameEvent},
        {Key::EventName, event.EventName},
        {Key::GameId, event.Config.GameId},
        {Key::Env, event.Config.Env},
        {Key::EventType, ToJson(event.Config.SenderType)},
        {Key::LogApiVersion, event.Config.LogApiVersion},
        {Key::UserId, user.UserId},
        {Key::Country, user.Country},
        {Key::Version, user.Version},
        {Key::Os, user.Os},
        {Key::Time, user.Time},
        {Key::Uuid, user.Uuid},
        {Key::SessionId, user.SessionId},
        {Key::SessionTime, user.SessionTime},
        {Key::Device, ToJson(user.Device)},
        {Key::Params, Dictionaries(event.ParamList)},
        {Key::Values, Dictionaries(event.ItemTraceList)},
    };
}

}  // namespace Korvin::Analytics::EventLogging
