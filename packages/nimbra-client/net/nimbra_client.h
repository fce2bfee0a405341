// The backend client: one realtime connector, and a typed sender for each RPC interface.
#pragma once

#include <map>
#include <typeindex>

#include "packages/nimbra-client/net/connector.h"
#include "packages/nimbra-core/rpc/rpc_instance_resolver.h"

namespace Nimbra::V2::Client {

class IBaseClient {
public:
    virtual ~IBaseClient() = default;
    virtual Engine::Task<Core::NimbraErrorCode> InitializeAsync(Core::LoggerPtr baseLogger,
                                                                LoginOption loginOption) = 0;
    virtual Engine::Task<> CloseAsync() = 0;
    virtual Engine::Task<Core::AccountResult> LoginAsync(Core::AccountContext accountContext) = 0;
};

class IOptionalSetting {
public:
    virtual ~IOptionalSetting() = default;
    // While any such scope lives, silence is not taken for a lost link.
    virtual Engine::Subscription DisablePingPongScope() = 0;
    virtual void SetDelay_Test(Engine::TimeSpan reconnWait, Engine::TimeSpan sendQueue,
                               Engine::TimeSpan rpcResponse, Engine::TimeSpan pong) = 0;
    virtual bool IsConnected() const = 0;
    virtual void ReleaseConnection(bool enable) = 0;
};

class IRpcGetter {
public:
    virtual ~IRpcGetter() = default;

    // The same sender for as long as the client lives.
    template <class T>
    std::shared_ptr<T> Get() {
        auto& sender = rpcMap[typeid(T)];
        if (!sender) sender = Core::RpcInstanceResolver<T, Core::RpcSenderFinder>::Create(Requester());
        return std::static_pointer_cast<T>(sender);
    }

private:
    virtual std::shared_ptr<Core::IMessageRequester> Requester() const = 0;

    std::map<std::type_index, std::shared_ptr<Core::IRpcMarker>> rpcMap;
};

class NimbraClient final : public IBaseClient, public IRpcGetter, public IOptionalSetting {
public:
    explicit NimbraClient(std::shared_ptr<Korvin::Auth::AuthAgent> authAgent)
        : connector(std::make_shared<Connector>(std::move(authAgent))) {}

    Engine::Task<Core::NimbraErrorCode> InitializeAsync(Core::LoggerPtr baseLogger,
                                                        LoginOption loginOption) override {
        return connector->InitializeAsync(std::move(baseLogger), std::move(loginOption));
    }
    Engine::Task<> CloseAsync() override { return connector->CloseAsync(); }
    Engine::Task<Core::AccountResult> LoginAsync(Core::AccountContext accountContext) override {
        return connector->RequestLogin(std::move(accountContext));
    }

    Engine::Subscription DisablePingPongScope() override {
        connector->CheckPingPong(false);
        return Engine::Subscription([connector = connector] { connector->CheckPingPong(true); });
    }
    void SetDelay_Test(Engine::TimeSpan reconnWait, Engine::TimeSpan sendQueue, Engine::TimeSpan rpcResponse,
                       Engine::TimeSpan pong) override {
        connector->SetDelay_Test(reconnWait, sendQueue, rpcResponse, pong);
    }
    bool IsConnected() const override { return connector->IsSocketOpen(); }
    void ReleaseConnection(bool enable) override { connector->ReleaseConnection(enable); }

private:
    std::shared_ptr<Core::IMessageRequester> Requester() const override { return connector; }

    std::shared_ptr<Connector> connector;
};

}  // namespace Nimbra::V2::Client
