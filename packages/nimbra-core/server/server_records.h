// The records that a server exchanges with its stream store, its push service and its document store.
#pragma once

#include <map>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/task.h"

namespace Nimbra::V2::Core {

struct RedisStreamIdBase {
    // Unix milliseconds.
    std::int64_t Id = 0;
    int SeqNo = 0;

    static constexpr RedisStreamIdBase Epoch() { return {}; }
    Engine::DateTime LocalTime() const { return Engine::DateTime::FromUnixMilliseconds(Id).ToLocalTime(); }
    std::string ToString() const { return Engine::Format("{0}-{1}", Id, SeqNo); }
    auto operator<=>(const RedisStreamIdBase&) const = default;
};
BOOST_DESCRIBE_STRUCT(RedisStreamIdBase, (), (Id, SeqNo))

struct PushMessage {
    struct Notification {
        std::string title, body;
    };

    // The device's push token.
    std::string token;
    std::optional<Notification> notification;
    std::map<std::string, std::string> data;
};
BOOST_DESCRIBE_STRUCT(PushMessage::Notification, (), (title, body))
BOOST_DESCRIBE_STRUCT(PushMessage, (), (token, notification, data))

class IPush {
public:
    virtual ~IPush() = default;
    // Whether it was sent.
    virtual Engine::Task<bool> SendAsync(PushMessage message) = 0;
};

namespace Factory {
// The body of the push service's send request.
inline std::string FcmFormat(const PushMessage& message) {
    return Engine::DumpJson({{"message", Engine::ToJson(message)}});
}
}  // namespace Factory

struct PopupImages {
    int Id = 0;
    std::string Url;
    Engine::DateTime StartTime, EndTime;

    std::string ToString() const {
        return Engine::Format("PopupImages {{ Id = {0}, Url = {1}, StartTime = {2}, EndTime = {3} }}", Id,
                              Url, StartTime, EndTime);
    }
    bool operator==(const PopupImages&) const = default;
};
BOOST_DESCRIBE_STRUCT(PopupImages, (), (Id, Url, StartTime, EndTime))

}  // namespace Nimbra::V2::Core
