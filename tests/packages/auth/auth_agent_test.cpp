/*
 * Signs in to local account services through AuthAgent and checks what happens to the stored
 * tokens afterwards. The Agent fixture logs a guest in before each test, so the test bodies start
 * with a valid token and the login result to compare against. Several tests create a second agent,
 * which picks up the stored token as a restarted program would. Others leave a task unawaited so
 * that two operations overlap, or move the clock to make a token old. The last test needs no
 * services and checks the argument errors of the provider registry and a credential factory.
 */
#include "packages/auth/auth_agent.h"

#include "engine/core/time.h"
#include "engine/net/loopback_listener.h"
#include "engine/scene/frame_loop.h"
#include "packages/auth-session/auth_session_storage.h"
#include "packages/auth/auth_settings.h"
#include "packages/auth/providers/credential_factories.h"
#include "packages/auth/providers/sign_in_providers.h"
#include "packages/time/server_korvin_time.h"
#include "tests/support/accounts/accounts_test.h"

namespace Korvin::Auth {
namespace {

using namespace Engine;
using namespace Testing;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Serves both as the credentials of a sign-in and, through PlatformType, as the platform to
// unlink.
const PlatformAuthenticateResult Guest(PlatformTypeConst::SignInWithGuest, "", "");

class Agent : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        agent = AuthAgent::Create({}, "");
        login = Await(agent->AuthenticateAsync(Guest));
        // A fatal assertion in SetUp keeps the test body from running without a login.
        ASSERT_TRUE(login.Success());
    }

    std::shared_ptr<AuthAgent> agent;
    AuthenticateResult login;
};

TEST_F(Agent, TheNextStartFindsTheSameGuest) {
    EXPECT_TRUE(login.IsNewAccount);
    // Running the session start-up again and creating a second agent stands for a restart of the
    // program.
    Session::StartUp::Main();
    const auto restarted = AuthAgent::Create({}, "");
    EXPECT_EQ(restarted->GetAuthToken().AccountId(), login.AccountId);
    EXPECT_EQ(Session::AuthSessionStorage::DefaultInstance().TryGet<std::string>("AccountId"),
              login.AccountId);

    // Clearing the token forgets the login but not the guest: the linked platforms can no longer
    // be listed, yet the next guest sign-in returns the same account and does not report it as
    // new.
    restarted->ClearAuthToken();
    EXPECT_EQ(Await(restarted->FetchLinkedPlatformList()).ResultCode, EResultCode::NoLoginHistory);
    const AuthenticateResult again = Await(restarted->AuthenticateAsync(Guest));
    EXPECT_EQ(again.AccountId, login.AccountId);
    EXPECT_FALSE(again.IsNewAccount);

    const auto devices = Await(restarted->FetchDeviceAccountsAsync()).DeviceAccounts;
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_NEAR((DateTime::UtcNow() - devices[0].CreatedAt).TotalSeconds(), 0, 300);
}

TEST_F(Agent, OneAccountOperationRunsAtATime) {
    // Left unawaited so that it is still in progress when the next two calls are made. Once it has
    // finished, empty credentials are refused for their own sake and no longer with
    // AlreadyInAnotherProgress.
    auto first = agent->AuthenticateAsync(Guest);
    EXPECT_EQ(Await(agent->AuthenticateAsync(Guest)).ResultCode, EResultCode::AlreadyInAnotherProgress);
    EXPECT_FALSE(Await(agent->DeleteAccountAsync(login.AccountId)));
    EXPECT_TRUE(Await(std::move(first)).Success());
    EXPECT_EQ(Await(agent->AuthenticateAsync({})).ResultCode, EResultCode::InvalidPlatformCredentials);
}

TEST_F(Agent, AnExpiredTokenIsReissuedOnce) {
    const AuthToken old = agent->GetAuthToken();
    // Two hours on, the services take the token for expired. LastPlatform is an answer about the
    // account itself, so the request got through after the reissue.
    services.SetClockOffset(2h);
    EXPECT_EQ(Await(agent->UnlinkPlatformAsync(Guest.PlatformType, login.AccountId)).ResultCode,
              EResultCode::LastPlatform);
    EXPECT_NE(agent->GetAuthToken(), old);

    // No reissue makes a token good for another account, and the text cannot smuggle the right one in.
    EXPECT_FALSE(Await(agent->DeleteAccountAsync(login.AccountId + "&x=1")));
    EXPECT_EQ(Split(log.Text(Log::Severity::Warning), '\n', SplitOptions::RemoveEmptyEntries).size(), 2u);
}

TEST_F(Agent, TokensAreRenewedFiveMinutesBeforeTheyExpire) {
    const AuthToken old = agent->GetAuthToken();
    // The steps reach 54:55 and then 55:05 after the login, on either side of the renewal at
    // 55:00, so SetUp must take less than five seconds of this clock.
    FrameLoop::Step(54 * 60);
    RunSeconds(55);
    EXPECT_EQ(agent->GetAuthToken(), old);
    RunSeconds(10);
    EXPECT_NE(agent->GetAuthToken(), old);
}

TEST_F(Agent, OnlyTheServerClockCanExcuseAReissue) {
    const ReissueAuthTokenOptions options{.MinRemainingExpiration = TimeSpan::FromMinutes(5)};
    const AuthToken first = agent->GetAuthToken();
    // The token is fresh, but without server time its remaining life is not relied on and a new
    // one is fetched. With server time, more than five minutes remain and the same token comes
    // back.
    const AuthToken second = Await(agent->ReissueAuthTokenAsync(options)).AuthToken;
    EXPECT_NE(second, first);

    Time::StartUp::Main();
    ASSERT_TRUE(RunUntil(Time::KorvinTime::IsServerTime));
    EXPECT_EQ(Await(agent->ReissueAuthTokenAsync(options)).AuthToken, second);
}

TEST_F(Agent, AReissueInFlightDoesNotUndoALogout) {
    // Both reissues are started before the logout and awaited after it, so a late answer would
    // have the chance to store a token again.
    auto inFlight = agent->ReissueAuthTokenAsync(AuthToken());
    auto queued = agent->ReissueAuthTokenAsync(agent->GetAuthToken());
    agent->ClearAuthToken();
    EXPECT_FALSE(Await(std::move(inFlight)).Success());
    EXPECT_FALSE(Await(std::move(queued)).Success());
    EXPECT_EQ(agent->GetAuthToken(), AuthToken());
}

TEST_F(Agent, AUselessAnswerLeavesTheTokensAlone) {
    const AuthToken stored = agent->GetAuthToken();
    for (const std::string body :
         {"", "null", "{}", "<html>", R"({"resultCode":0})", R"({"resultCode":0,"result":{}})"}) {
        SCOPED_TRACE(body);
        // Port 0 lets the system pick a free port, which is read back for the address below. The
        // body is captured by value, and the listener lasts for one turn of the loop.
        const auto server = LoopbackListener::TryListen(
            0, [body](const auto&) { return LoopbackListener::Response{.Body = body}; });
        KorvinAuthConfig::Required()._devAuthServerBaseUrl =
            " http://127.0.0.1:" + std::to_string(server->Port());
        const auto misled = AuthAgent::Create({}, "");
        EXPECT_EQ(Await(misled->AuthenticateAsync(Guest)).ResultCode, EResultCode::Fatal);
        EXPECT_EQ(Await(misled->ReissueAuthTokenAsync(AuthToken())).ResultCode, EResultCode::Fatal);
        // The new agent has loaded the token stored by the fixture's agent, and neither failed
        // call may replace or clear it.
        EXPECT_EQ(misled->GetAuthToken(), stored);
    }
}

TEST(Providers, MistakesAreNamedWithoutTheToken) {
    AuthProviderRegistry registry({std::make_shared<SignInWithGuestAuthProvider>()});
    EXPECT_THAT([&] { registry.ValidateAndRegister(std::make_shared<SignInWithGuestAuthProvider>()); },
                ThrowsMessage<ArgumentException>(
                    "The provider of type SignInWithGuestAuthProvider is already registered."));
    EXPECT_THAT([&] { registry.GetAuthProvider("OTHER"); },
                ThrowsMessage<ArgumentException>(HasSubstr("OTHER")));
    // The blank second argument causes the refusal, and the message must not repeat the first one,
    // which could end up in a log.
    EXPECT_THAT([] { GoogleAuthCredentialFactory::Create("secret", " "); },
                ThrowsMessage<ArgumentException>(Not(HasSubstr("secret"))));
}

}  // namespace
}  // namespace Korvin::Auth
