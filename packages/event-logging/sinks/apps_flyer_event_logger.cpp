/*
 * Flattens an event into text pairs, the caller's parameters first and four fixed values after
 * them, and gives them to the attribution SDK. The user id is passed on beforehand, and only when
 * it has changed. A repeated name throws before the event is sent, and the client that called the
 * sink logs the error.
 */
#include "packages/event-logging/sinks/apps_flyer_event_logger.h"

#include <algorithm>

#include "engine/core/format.h"
#include "packages/event-logging/event_logging_klog.h"
#include "sdk/analytics/attribution_sdk.h"

namespace Korvin::Analytics::EventLogging {

using namespace Engine;

bool AppsFlyerEventLogger::IsAppsflyerInitialized() const {
    return Sdk::AttributionSdk::Instance().IsInitialized();
}

void AppsFlyerEventLogger::UpdateCustomUserId(const std::string& userId) {
    // Returning early leaves customUserId as it was, so an id seen before the SDK is ready is
    // still passed on with a later event.
    if (!IsAppsflyerInitialized() || userId == customUserId) return;
    Sdk::AttributionSdk::Instance().SetCustomerUserId(userId);
    customUserId = userId;
}

void AppsFlyerEventLogger::SendGameEvent(const GameEventLogData& event) {
    EventLoggingKLog::Verbose(
        Format("eventName: {0}, IsAppsflyerInitialized: {1}", event.EventName, IsAppsflyerInitialized()));
    UpdateCustomUserId(event.UserProperty.UserId);

    TextPairs values;
    const auto add = [&](const std::string& key, const Json& value) {
        // A list of pairs would accept duplicates, so each key is compared with those already
        // added.
        if (std::ranges::count(values, key, &TextPairs::value_type::first) != 0) {
            throw ArgumentException(Format("The event {0} has two values named {1}.", event.EventName, key));
        }
        values.emplace_back(key, Stringifier::FromObject(value));
    };
    for (const EventLogParam& parameter : event.ParamList) add(parameter.name, parameter.value);
    // Added after the parameters, so a caller's parameter that uses one of these names is caught
    // here.
    add(EventKeyConst::Message, EventMsgConst::GameEvent);
    add(EventKeyConst::GameId, event.Config.GameId);
    add(EventKeyConst::Env, event.Config.Env);
    add(EventKeyConst::LogApiVersion, event.Config.LogApiVersion);
    Sdk::AttributionSdk::Instance().SendEvent(event.EventName, values);
}

}  // namespace Korvin::Analytics::EventLogging
