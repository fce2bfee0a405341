// A second process for the save store's tests. It prints one line for each thing it has done.
//
//     save-store-device DATA_DIR SERVICES_URL take-over PLATFORM USER CREDENTIALS
//     save-store-device DATA_DIR SERVICES_URL write
//
// The first signs in and opens the account. The second goes on as that user: it prints the ledger's count, or
// -1 for a torn ledger, and then each further count that has reached the disk, until it is killed.
#include <iostream>

#include "engine/core/program.h"
#include "engine/core/scheduler.h"
#include "engine/host/data_folder.h"
#include "engine/net/services_address.h"
#include "packages/account/auth_account_service.h"
#include "packages/auth-session/auth_session_storage.h"
#include "packages/save-store/firestore_client.h"
#include "sdk/cloud/cloud_auth.h"
#include "tests/packages/save-store/ledger.h"

namespace {

using namespace Engine;
using namespace Korvin;
using namespace Korvin::FirestoreDB;

Task<> TakeOver(Auth::PlatformAuthenticateResult identity) {
    Korvin::Session::StartUp::Main();
    Account::AuthAccountService::Initialize(Account::AuthProviderBuilder().UseSignInWithGuest(), "", {},
                                            true);
    co_await Account::AuthAccountService::LoginAsync(std::move(identity));
    const auto client = co_await FirestoreClientFactory::CreateClient([] {});
    co_await Sdk::DocumentDatabase::Instance().WaitForPendingWritesAsync();
    std::cout << "= " << client->GetData<LedgerData>()->Count << std::endl;
}

Task<> Write() {
    const std::string account = Sdk::CloudAuth::Instance().CurrentUser().value().UserId;
    const auto client = co_await FirestoreClientFactory::CreateClient("user", account);
    const auto ledger = client->GetData<LedgerData>();
    while (true) {
        std::cout << "= " << (ledger && ledger->IsWhole() ? ledger->Count : -1) << std::endl;
        ledger->Advance();
        co_await client->DbClient.SaveChangesAsync();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    if (argc == 2 && arguments[1] == "--version") {
        std::cout << ProgramVersion() << std::endl;
        return 0;
    }
    const bool valid = (argc == 4 && arguments[3] == "write") || (argc == 7 && arguments[3] == "take-over");
    if (!valid) {
        std::cerr << "A second device for the save store's tests.\n"
                     "Usage: save-store-device DATA_DIR SERVICES_URL take-over PLATFORM USER CREDENTIALS\n"
                     "       save-store-device DATA_DIR SERVICES_URL write\n";
        return argc == 2 && (arguments[1] == "--help" || arguments[1] == "-h") ? 0 : 2;
    }
    const Subscription folder = DataFolder::Open(arguments.at(1));
    ServicesAddress::Set(arguments.at(2));
    Task<> task =
        arguments.at(3) == "write" ? Write() : TakeOver({arguments.at(4), arguments.at(5), arguments.at(6)});
    while (!task.IsDone()) {
        Scheduler::WaitForWork(0.01);
        Scheduler::Step(0.01);
    }
    Scheduler::Shutdown();
    task.Result();
}
