/*
 * Sets up the account manager, turns the three callbacks into lines of text in calls, and starts
 * the peer whose address goes into the option. A test then sends requests with Ask and collects
 * the lines with TakeCalls.
 */
#include "tests/packages/nimbra-client/realtime_test.h"

#include "engine/core/format.h"

namespace Nimbra::V2::Client {
using namespace Engine;

void RealtimeTest::SetUp() {
    AccountsTest::SetUp();
    AccountManagerBuilder builder;
    accounts =
        builder.UseKorvinAuthServerHandler().UseSignInWithGoogle().CompleteAuthProviderRegistration().Build();

    const auto record = [this](std::string call) {
        calls.push_back(std::move(call));
        return Task<>();
    };
    option.callback.onNotify = record;
    option.callback.onDisconnect = [record](auto why, bool returns) {
        return record(Format("{0}, {1}", why, returns ? "returning" : "for good"));
    };
    option.callback.onReconnect = [record](Code code) { return record(EnumName(code)); };
    option.connect.timeoutSec = 3;
    StartPeer();
}

void RealtimeTest::StartPeer(const std::string& certificate) {
    // Debian's own interpreter is the one that sees Debian's modules.
    const std::string command =
        "exec /usr/bin/python3 tests/packages/nimbra-client/peer.py content/settings/TEACryptoSetting.json " +
        certificate;
    // The "e" closes the pipe in programs started later. Replacing an earlier peer runs pclose on
    // it, which waits until that process has ended.
    peer.reset(popen(command.c_str(), "re"));
    int port = 0;
    // The read blocks until the peer has printed its port, so the host below is complete before a
    // login.
    ASSERT_EQ(std::fscanf(peer.get(), "%d", &port), 1);
    option.host = Format("{0}://127.0.0.1:{1}/dropped/path", certificate.empty() ? "ws" : "wss", port);
}

Task<RealtimeTest::HelloRes> RealtimeTest::Ask(std::string message) const {
    return accounts->RpcGetter()->Get<Game::Shared::ITestRpc>()->Hello({std::move(message)});
}

std::vector<std::string> RealtimeTest::TakeCalls(std::size_t count) {
    EXPECT_TRUE(Testing::RunUntil([&] { return calls.size() >= count; }));
    // An expired wait is reported, but the lines collected so far are still returned, so the
    // caller's comparison shows them.
    return std::exchange(calls, {});
}

}  // namespace Nimbra::V2::Client
