/*
 * Signs the fixture in and gives the tests short steps to open, advance, flush and restart the
 * store, and to read the server's own table.
 */
#include "tests/packages/save-store/store_test.h"

#include "engine/core/task_scope.h"
#include "engine/core/thread_pool.h"

namespace Korvin::FirestoreDB {
using namespace Account;
using namespace Engine;
using namespace Testing;

void StoreTest::SetUp() {
    AccountsTest::SetUp();
    AuthAccountService::Initialize(AuthProviderBuilder().UseSignInWithGuest().UseSignInWithGoogle(), "", {},
                                   true);
    // The request is awaited after the tap, because it cannot finish until an account is chosen in
    // its dialog.
    auto choosing = AuthAccountService::AuthenticatePlatformAsync(AuthPlatformType::Google);
    Tap("GoogleSignIn", "buttonAccount1");
    identity = Await(std::move(choosing));
    ASSERT_EQ(Await(AuthAccountService::LoginAsync(identity)), EResultCode::Success);
}

std::shared_ptr<FirestoreClient> StoreTest::Open() {
    return Await(FirestoreClientFactory::CreateClient([this] { ++exits; }));
}

std::shared_ptr<FirestoreClient> StoreTest::OpenWithLedger() {
    // The flush puts count 1 on the server before the second Open hands out the client that tests
    // use.
    Advance(*Open());
    Flush();
    return Open();
}

void StoreTest::Advance(FirestoreClient& client) {
    client.GetOrAddData<LedgerData>()->Advance();
    client.Commit();
}

void StoreTest::Flush() {
    Await(Sdk::DocumentDatabase::Instance().WaitForPendingWritesAsync());
}

void StoreTest::Restart() {
    // Tasks stop and the pool drains before the database is dropped, so no work still running can
    // reach it.
    ApplicationTasks().StopAll();
    ThreadPool::Drain();
    Sdk::DocumentDatabase::Install(nullptr);
    RunFrames();
}

Json StoreTest::OnServer(const std::string& below) {
    const auto row = services.State().Database.QueryFirst("SELECT fields FROM documents WHERE path = ?",
                                                          {FirestorePath::MyAccountIdPath() + below});
    return row ? ParseJson(row->Text(0)) : Json();
}

}  // namespace Korvin::FirestoreDB
