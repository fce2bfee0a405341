// The server's side of a call: finds the handler of a key and runs it on an implementation.
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "packages/nimbra-core/rpc/rpc.h"

namespace Nimbra::V2::Core {

template <class TRpc, class TRequest, class TResponse>
using RpcHandler = std::function<Engine::Task<TResponse>(TRpc&, TRequest)>;

struct RpcRoute {
    std::string Key;
    // An RpcHandler.
    std::any Handler;
};

class RpcRouter {
public:
    // Takes a module's GetRpcRoutes. The table is filled once, by the first call that is routed; a key that
    // comes twice is logged and ends the filling.
    static void AddRouteBaker(std::function<std::vector<RpcRoute>()> getRpcRoutes);

    // Throws KeyNotFoundException for an unknown key.
    template <class TRpc, class TRequest, class TResponse>
    static Engine::Task<TResponse> Route(TRpc& rpc, TRequest request,
                                         const RpcMethodInformation& methodInfo) {
        const auto* handler =
            std::any_cast<RpcHandler<TRpc, TRequest, TResponse>>(&Find(methodInfo.ToString()));
        if (!handler || !*handler) throw Engine::Exception("not found route!. " + methodInfo.ToString());
        return (*handler)(rpc, std::move(request));
    }

private:
    static const std::any& Find(const std::string& key);
};

}  // namespace Nimbra::V2::Core
