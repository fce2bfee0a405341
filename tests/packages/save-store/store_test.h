// A signed-in device, with a view of what the real services hold for it.
#pragma once

#include "packages/account/auth_account_service.h"
#include "packages/save-store/firestore_client.h"
#include "services/backend.h"
#include "tests/packages/save-store/ledger.h"
#include "tests/support/accounts/accounts_test.h"

namespace Korvin::FirestoreDB {

class StoreTest : public Testing::AccountsTest {
protected:
    void SetUp() override;

    std::shared_ptr<FirestoreClient> Open();
    // Opens the account and has the server hold a ledger with the count 1.
    std::shared_ptr<FirestoreClient> OpenWithLedger();
    static void Advance(FirestoreClient& client);
    static void Flush();
    // Everything that lives in memory is lost, as at a quit.
    static void Restart();

    // Null when the server has no such document.
    Engine::Json OnServer(const std::string& below = {});
    int CountOnServer() { return OnServer().at("Ledger").at("Count"); }

    Auth::PlatformAuthenticateResult identity;
    int exits = 0;
};

}  // namespace Korvin::FirestoreDB
