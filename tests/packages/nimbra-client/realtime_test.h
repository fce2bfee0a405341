// An account manager between the real services and peer.py. The peer is another process, so the clock keeps
// to real time.
#pragma once

#include <cstdio>

#include "packages/nimbra-client/account/account_manager_builder.h"
#include "packages/nimbra-client/net/test_rpc.h"
#include "tests/support/accounts/accounts_test.h"

namespace Nimbra::V2::Client {

class RealtimeTest : public Testing::AccountsTest {
protected:
    using HelloRes = Game::Shared::ITestRpc::HelloRes;
    using Code = Core::NimbraErrorCode;

    void SetUp() override;
    // Points the option at it. With a certificate it speaks TLS.
    void StartPeer(const std::string& certificate = {});

    Code Login() { return Testing::Await(accounts->LoginAsync(option)).ResultCode; }
    Engine::Task<HelloRes> Ask(std::string message) const;
    HelloRes Hello(std::string message) const { return Testing::Await(Ask(std::move(message))); }
    // What the peer has seen.
    Engine::Json Journal() const { return Engine::ParseJson(Hello("journal").message); }
    bool IsConnected() const { return accounts->OptionalSetting()->IsConnected(); }
    // Waits for that many calls of the callbacks, and takes them.
    std::vector<std::string> TakeCalls(std::size_t count);

    std::vector<std::string> calls;
    std::shared_ptr<AccountManager> accounts;
    LoginOption option;

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> peer{nullptr, pclose};
    Engine::Subscription busy = Engine::Scheduler::MarkBusy();
    Engine::Subscription runningOn = Testing::LetClockRunOn();
};

}  // namespace Nimbra::V2::Client
