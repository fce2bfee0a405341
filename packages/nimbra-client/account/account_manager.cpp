#include "packages/nimbra-client/account/account_manager.h"

#include "packages/nimbra-client/nimbra_application.h"

namespace Nimbra::V2::Client {

AccountManager::AccountManager(std::shared_ptr<IBaseClient> client,
                               std::shared_ptr<Korvin::Auth::AuthAgent> authAgent)
    : Logger(Core::KorLog::Root()->CreateChild("AccountManager")),
      client(std::move(client)),
      authAgent(std::move(authAgent)) {}

void AccountManager::OnInitializedFromApp(NimbraApplication& app) {
    App = &app;
    Logger = app.Logger->CreateChild("AccountManager");
}

}  // namespace Nimbra::V2::Client
