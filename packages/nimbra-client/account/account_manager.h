// The backend application's account service, over the process's one auth agent.
#pragma once

#include "packages/nimbra-client/net/nimbra_client.h"

namespace Nimbra::V2::Client {

class NimbraApplication;

class AccountManager {
public:
    AccountManager(std::shared_ptr<IBaseClient> client, std::shared_ptr<Korvin::Auth::AuthAgent> authAgent);

    // The owner; null before OnInitializedFromApp and once the application is gone.
    NimbraApplication* App = nullptr;
    Core::LoggerPtr Logger;
    // For callers; the manager does not read it.
    bool IsDisconnectWebSocket = false;

    void OnInitializedFromApp(NimbraApplication& app);
    std::shared_ptr<IRpcGetter> RpcGetter() const { return std::dynamic_pointer_cast<IRpcGetter>(client); }
    Engine::Task<> CloseAsync() { return client->CloseAsync(); }

private:
    std::shared_ptr<IBaseClient> client;
    std::shared_ptr<Korvin::Auth::AuthAgent> authAgent;
};

}  // namespace Nimbra::V2::Client
