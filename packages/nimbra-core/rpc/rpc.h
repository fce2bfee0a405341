// How a remote call is addressed and sent. An RPC interface derives from IRpcMarker; each of its methods
// takes one request record and returns a task of a response derived from BaseResponse.
#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/task.h"
#include "packages/nimbra-core/common/result_codes.h"

namespace Nimbra::V2::Core {

struct RpcMethodInformation {
    std::string interfaceName;
    std::string methodName;

    // The key of the call: "IAccountRpc/Login".
    std::string ToString() const { return interfaceName + "/" + methodName; }
};
BOOST_DESCRIBE_STRUCT(RpcMethodInformation, (), (interfaceName, methodName))

class IRpcMarker {
public:
    virtual ~IRpcMarker() = default;
};

class IMessageRequester {
public:
    virtual ~IMessageRequester() = default;

    template <class TResponse, class TRequest>
    Engine::Task<TResponse> RequestAsync(RpcMethodInformation info, TRequest request) {
        co_return Engine::FromJsonText<TResponse>(
            co_await RequestJsonAsync(std::move(info), Engine::ToJsonText(request)));
    }

protected:
    virtual Engine::Task<std::string> RequestJsonAsync(RpcMethodInformation info,
                                                       std::string requestJson) = 0;
};

// Two faces that a response may offer.
class IHasCustomPayload {
public:
    virtual ~IHasCustomPayload() = default;
    virtual std::string CustomPayload() const = 0;
};

class ICanHasCustomError {
public:
    virtual ~ICanHasCustomError() = default;
    virtual bool HasCustomError() const = 0;
};

}  // namespace Nimbra::V2::Core
