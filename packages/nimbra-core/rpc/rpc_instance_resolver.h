// Builds the sender or the server's implementation of an RPC interface. The class is registered beside the
// interface, with the types that its constructor takes, each as a shared pointer:
//
//     template <>
//     struct RpcSenderFinder::Find<ITestRpc> : RpcClass<TestRpcSender, IMessageRequester> {};
#pragma once

#include "packages/nimbra-core/logging/kor_log.h"
#include "packages/nimbra-core/service_collection.h"

namespace Nimbra::V2::Core {

struct RpcSenderFinder {
    template <class TRpcInterface>
    struct Find {};
};

struct ServerRpcFinder {
    template <class TRpcInterface>
    struct Find {};
};

template <class Class, class... Dependencies>
struct RpcClass {
    // Each dependency is the first parameter that fits it, or else the provider's service, which may be null.
    template <class TParam1, class TParam2>
    static std::shared_ptr<Class> Construct(const std::shared_ptr<TParam1>& param1,
                                            const std::shared_ptr<TParam2>& param2,
                                            const ServiceProvider& provider) {
        [[maybe_unused]] const auto bind = [&]<class Dependency>() -> std::shared_ptr<Dependency> {
            if constexpr (std::convertible_to<TParam1*, Dependency*>) {
                return param1;
            } else if constexpr (std::convertible_to<TParam2*, Dependency*>) {
                return param2;
            } else {
                return provider.GetService<Dependency>();
            }
        };
        return std::make_shared<Class>(bind.template operator()<Dependencies>()...);
    }
};

// Create logs an error and gives null when no class is registered.
template <class TRpcInterface, class TTypeFinder>
class RpcInstanceResolver {
public:
    using Instance = std::shared_ptr<TRpcInterface>;

    static Instance Create(const ServiceProvider& provider = {}) {
        return Create(std::shared_ptr<Unknown>(), provider);
    }

    template <class TParam1>
    static Instance Create(std::shared_ptr<TParam1> param1, const ServiceProvider& provider = {}) {
        return Create(std::move(param1), std::shared_ptr<Unknown>(), provider);
    }

    template <class TParam1, class TParam2>
    static Instance Create(std::shared_ptr<TParam1> param1, std::shared_ptr<TParam2> param2,
                           const ServiceProvider& provider = {}) {
        using Found = typename TTypeFinder::template Find<TRpcInterface>;
        if constexpr (requires { Found::Construct(param1, param2, provider); }) {
            return Found::Construct(param1, param2, provider);
        } else {
            const std::string names = Engine::ShortTypeName(typeid(TRpcInterface)) +
                                      ", finder:" + Engine::ShortTypeName(typeid(TTypeFinder));
            static std::once_flag reported;
            std::call_once(reported,
                           [&] { KorLog::InternalError("not found rpc class. interface! " + names); });
            KorLog::InternalError("resolver factory is null. " + names);
            return nullptr;
        }
    }

private:
    struct Unknown {};
};

}  // namespace Nimbra::V2::Core
