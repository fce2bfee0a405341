#include "packages/auth/auth_agent.h"
#include "tests/packages/nimbra-client/realtime_test.h"

namespace Nimbra::V2::Client {
namespace {

using namespace Engine;
using namespace Testing;
using Shared::Common::PlatformType;
using testing::UnorderedElementsAre;

class AccountManagerTest : public RealtimeTest {
protected:
    template <class Result>
    static Result Choosing(const std::string& button, Task<Result> operation) {
        Tap("GoogleSignIn", button);
        return Await(std::move(operation));
    }

    std::vector<PlatformType> Linked() const {
        return Await(accounts->GetOrFetchLinkedPlatformListAsync()).linkedPlatformTypeList;
    }
};

TEST_F(AccountManagerTest, LogsInThenSilentlyThenOut) {
    EXPECT_EQ(Await(accounts->LoginSilentlyAsync(option)).ResultCode, Code::NeedAuthentication);
    EXPECT_FALSE(Await(accounts->LogoutAsync()));

    option.country = "KR";
    option.AppVersion = Core::Version::Parse("2.5");
    const LoginResult first = Await(accounts->LoginAsync(option));
    ASSERT_TRUE(first.Success());
    EXPECT_TRUE(first.IsNewAccount);
    const Json login = Journal()["logins"][0];
    EXPECT_EQ(login["context"]["accountId"], first.AccountId);
    EXPECT_EQ(login["context"]["credentials"],
              Korvin::Auth::AuthAgent::DefaultInstance()->GetAuthToken().idToken);
    EXPECT_EQ(login["context"]["IsSessionActive"], true);
    EXPECT_EQ(login["clientEnv"]["os"], "Android");
    EXPECT_EQ(login["clientEnv"]["appVersion"], "2.5");
    EXPECT_EQ(login["clientEnv"]["country"], "KR");

    EXPECT_EQ(Await(accounts->LoginSilentlyAsync(option)).ResultCode, Code::AlreadyConnected);
    EXPECT_FALSE(IsConnected());
    EXPECT_EQ(Await(accounts->LoginSilentlyAsync(option)).AccountId, first.AccountId);

    EXPECT_TRUE(Await(accounts->LogoutAsync()));
    EXPECT_FALSE(IsConnected());
    EXPECT_EQ(Await(accounts->GetOrFetchLinkedPlatformListAsync()).ResultCode, Code::NeedAuthentication);
}

TEST_F(AccountManagerTest, AFailedLoginGivesItsCodeAndClosesTheClient) {
    for (const auto& [fate, code] : {std::pair("refuse", Code::LoginFailed),
                                     {"kick", Code::OperationAborted},
                                     {"ignore", Code::ResponseTimeout}}) {
        option.userData = fate;
        EXPECT_EQ(Login(), code);
        EXPECT_FALSE(IsConnected());
    }
    option.host = "ws://127.0.0.1:1";
    EXPECT_EQ(Login(), Code::FailedConnect);
    services.SetCondition("auth", Services::Condition::Down);
    EXPECT_EQ(Login(), Code::FailedAuthenticateUserLogin);
}

TEST_F(AccountManagerTest, ACancelledSignInNeverReachesTheServer) {
    option.targetPlatform = PlatformType::Google;
    EXPECT_EQ(Choosing("buttonCancel", accounts->LoginAsync(option)).ResultCode,
              Code::FailedAuthenticatePlatform);
    EXPECT_FALSE(accounts->HasLoginHistory());
}

TEST_F(AccountManagerTest, TakesOverAPlatformThatAnotherAccountHolds) {
    option.targetPlatform = PlatformType::Google;
    const std::string other = Choosing("buttonAccount1", accounts->LoginAsync(option)).AccountId;
    Await(accounts->LogoutAsync());
    option.targetPlatform = PlatformType::Guest;
    ASSERT_EQ(Login(), Code::Success);

    const LinkPlatformResult link =
        Choosing("buttonAccount1", accounts->LinkPlatformAsync(PlatformType::Google));
    EXPECT_EQ(link.ResultCode, Code::DuplicatePlatform);
    EXPECT_EQ(link.DuplicatedAccountInfo.AccountId, other);
    EXPECT_TRUE(Await(accounts->TransferPlatformAsync(link.AuthenticatePlatformResult)).Success());
    EXPECT_THAT(Linked(), UnorderedElementsAre(PlatformType::Guest, PlatformType::Google));
    EXPECT_TRUE(Await(accounts->UnlinkPlatformAsync(PlatformType::Google)));
    EXPECT_THAT(Linked(), UnorderedElementsAre(PlatformType::Guest));
    EXPECT_FALSE(Await(accounts->LogoutPlatformAsync(PlatformType::Guest)));
}

}  // namespace
}  // namespace Nimbra::V2::Client
