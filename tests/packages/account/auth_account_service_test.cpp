/*
 * Takes players through sign-up, platform linking, transfer, silent login, logout and deletion
 * against local services. A login has two sides, a session with the account service and a sign-in
 * to the cloud, so the tests compare the account ID, the session and the cloud user separately.
 * Faults are brought in by giving one named service a condition or by changing its stored
 * accounts, and such a condition lasts until it is set back. The account service and the cloud
 * client are shared state, so Start must come before a login, and a cloud client of the test's own
 * is installed before Start.
 */
#include "packages/account/auth_account_service.h"

#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/net/reachability.h"
#include "packages/account/rules_config.h"
#include "packages/account/rules_klog.h"
#include "packages/auth-session/auth_session_storage.h"
#include "packages/auth-session/korvin_uuid.h"
#include "packages/auth/auth_klog.h"
#include "packages/event-logging/event_logger_manager.h"
#include "packages/event-logging/sinks/apps_flyer_event_logger.h"
#include "packages/webview/web_view_klog.h"
#include "sdk/analytics/attribution_sdk.h"
#include "sdk/service_call.h"
#include "services/backend.h"
#include "tests/support/accounts/accounts_test.h"

namespace Korvin::Account {
namespace {

using namespace AuthAccountService;
using namespace Engine;
using namespace Testing;
using namespace std::chrono_literals;
using enum AuthPlatformType;
using Sdk::CloudAuth;
using Services::Condition;
using testing::HasSubstr;

class Accounts : public AccountsTest {
protected:
    static void Start(std::optional<AdditionalClaims> claims = {}) {
        Initialize(AuthProviderBuilder().UseSignInWithGuest().UseSignInWithGoogle().UseSignInWithApple(), "",
                   claims, true);
    }

    // Initializes again on each call, so a test can also use it for a later login after a logout.
    // The ID it gives is the one the account service holds once the login has succeeded.
    static std::string LogInAsGuest() {
        Start();
        EXPECT_EQ(Await(LogInAsync(Guest)), EResultCode::Success);
        return AccountId();
    }

    // The task is already under way when it is passed in, and it waits for the player's choice.
    // The tap therefore comes before the Await, which would otherwise wait for an answer that
    // nobody gives. Any platform but Google is sent to the Apple chooser, so this is meant for
    // those two.
    template <class T>
    static T Choosing(AuthPlatformType platform, Task<T> task, const char* button = "buttonAccount1") {
        Tap(platform == Google ? "GoogleSignIn" : "KorvinAppleAuthManager", button);
        return Await(std::move(task));
    }

    static LinkPlatformResult Link(AuthPlatformType platform, const char* button = "buttonAccount1") {
        return Choosing(platform, LinkPlatformAsync(platform), button);
    }

    // Keeps the order in which the service lists the platforms, and the tests compare that order
    // as well.
    static std::vector<AuthPlatformType> Linked() {
        std::vector<AuthPlatformType> types;
        for (const auto& entry : Await(FetchLinkedPlatformList()).LinkedPlatformList) {
            types.push_back(GetPlatformType(entry.platformType));
        }
        return types;
    }

    // Leaves a new guest signed in, and gives the account that holds the first Google test account.
    static std::string LinkGoogleAndStartOver() {
        const std::string first = LogInAsGuest();
        EXPECT_EQ(Link(Google).ResultCode, EResultCode::Success);
        Await(LogoutAsync());
        // A guest without a linked platform gets the same account back after a logout. Once Google
        // is linked, the next guest login must give a new account, which leaves the first one
        // reachable through Google.
        EXPECT_NE(LogInAsGuest(), first);
        return first;
    }

    // Empty when nobody is signed in to the cloud, so a test can compare it directly with an
    // account ID or with "".
    static std::string CloudUserId() {
        return CloudAuth::Instance().CurrentUser().value_or(Sdk::CloudUser()).UserId;
    }
    static bool HasSession() { return Session::AuthSessionStorage::DefaultInstance().IsSessionActive(); }
};

TEST_F(Accounts, AGuestSignsUpOnceAndReachesTheCloud) {
    using namespace Analytics::EventLogging;
    // Registered before the first login, so that the sign-up report has a logger to go through.
    EventLoggerManager::Initialize({std::make_shared<AppsFlyerEventLogger>()},
                                   EventLogClientConfig(LoggerOptions::Kafka));
    EXPECT_FALSE(HasLoginHistory());
    // The key is added twice and the token must carry the first value, 1. LogInAsGuest initializes
    // once more without claims, and that must not drop the ones given here.
    Start(AdditionalClaims::Builder().Add("tier", 1).Add("tier", 2).Build());
    const std::string guest = LogInAsGuest();
    EXPECT_TRUE(HasSession());

    // The cloud user has to survive this: a token asked for afterwards must still name the guest
    // and carry the claims.
    CloudAuth::Install(nullptr);
    const std::string bearer = Await(CloudAuth::Instance().TokenAsync(true));
    const Json claims = services.State().Tokens.Verify(bearer, Services::TokenKind::CloudUser).value();
    EXPECT_EQ(claims["sub"], guest);
    EXPECT_EQ(claims["claims"]["tier"], 1);

    Await(LogoutAsync());
    EXPECT_FALSE(HasLoginHistory() || HasSession());
    EXPECT_EQ(CloudUserId(), "");
    // Logout also clears the login history, so a silent login has no account to start from and
    // says so instead of making a new one.
    EXPECT_EQ(Await(LoginSilentlyAsync()), EResultCode::NoLoginHistory);
    EXPECT_EQ(LogInAsGuest(), guest);
    const auto& reports = dynamic_cast<Sdk::CallRecord&>(Sdk::AttributionSdk::Instance()).Calls();
    // Two guest logins have succeeded by now, but the second returned to a known account, so there
    // is one sign-up report.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Arguments["name"], "af_sign_up");
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(Accounts, NoSecretIsReadableOnDiskOrInTheVerboseLog) {
    // Raised before anything is done, so that the requests and page messages of the whole run are
    // in the log.
    Auth::AuthKLog::SetLogLevel(LogLevel::All);
    RulesKLog::SetLogLevel(LogLevel::All);
    WebView::WebViewKLog::SetLogLevel(LogLevel::All);
    LogInAsGuest();
    Link(Google);
    Link(Apple);
    Await(LoginSilentlyAsync());

    std::string readable = log.Text();
    // Proves first that the verbose log holds the reissue request and the page message. Without
    // this, the searches below would also pass on a log that recorded nothing.
    EXPECT_THAT(readable,
                testing::AllOf(HasSubstr("/api/v1/auth/reissue"), HasSubstr("PageMessage[complete")));
    // The files' contents are appended to the log text, so the same searches cover both.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::getenv("XDG_DATA_HOME"))) {
        if (entry.is_regular_file()) readable += ReadFile(entry);
    }
    // The beginning is enough to give a token away, and it also finds one that was cut short. An
    // empty token would be found at position 0 and fail the check, so the test can't pass for want
    // of a token.
    const std::string startOfEveryToken = AuthToken().accessToken.substr(0, 20);
    EXPECT_EQ(readable.find(startOfEveryToken), std::string::npos);
    EXPECT_EQ(readable.find(KorvinUUID::GetUniqueId()), std::string::npos);
}

TEST_F(Accounts, PlatformsAreLinkedUsedAndUnlinked) {
    const std::string account = LogInAsGuest();
    // Guest is not a platform that can be linked.
    EXPECT_EQ(Await(LinkPlatformAsync(Guest)).ResultCode, EResultCode::NotFoundPlatform);
    for (const AuthPlatformType platform : {Google, Apple}) {
        // Cancelling the chooser must leave nothing behind that stops the successful link right
        // after it.
        EXPECT_EQ(Link(platform, "buttonCancel").ResultCode, EResultCode::InvalidPlatformCredentials);
        EXPECT_EQ(Link(platform).ResultCode, EResultCode::Success);
        Await(LogoutAsync());
        // Logging in through the platform after a logout must lead back to the guest's account and
        // not to a fresh one.
        EXPECT_EQ(Choosing(platform, LogInAsync(platform)), EResultCode::Success);
        EXPECT_EQ(AccountId(), account);
    }
    EXPECT_EQ(Linked(), (std::vector{Guest, Google, Apple}));
    EXPECT_EQ(Await(UnlinkPlatformAsync(Google)), EResultCode::Success);
    // A second removal finds nothing to unlink and reports that, instead of repeating the success.
    EXPECT_EQ(Await(UnlinkPlatformAsync(Google)), EResultCode::NotFoundPlatform);
    EXPECT_EQ(Linked(), (std::vector{Guest, Apple}));
}

TEST_F(Accounts, AChooserStopsGameTime) {
    LogInAsGuest();
    auto link = LinkPlatformAsync(Google);
    // The time is read only once the chooser is on screen, so the whole second that follows falls
    // within the pause.
    ASSERT_TRUE(RunUntil([] { return Shown("GoogleSignIn", "sheet"); }));
    const double before = Engine::Time::Game();
    RunSeconds(1);
    EXPECT_EQ(Engine::Time::Game(), before);
    Choosing(Google, std::move(link));
    RunSeconds(1);
    // Close to a full second must pass again after the choice; the missing tenth leaves room for
    // frame length.
    EXPECT_GT(Engine::Time::Game(), before + 0.9);
}

TEST_F(Accounts, ADuplicateCanBeMovedHere) {
    const std::string other = LinkGoogleAndStartOver();
    const std::string current = AccountId();
    // The first Google account already belongs to the other account, so this link isn't made. The
    // result names the holder and keeps the platform's sign-in, which the transfer below uses
    // without asking the player to choose again.
    const LinkPlatformResult link = Link(Google);
    ASSERT_TRUE(link.HasDuplicatedAccountInfo());
    EXPECT_EQ(link.DuplicatedAccountInfo.AccountId, other);
    EXPECT_NE(link.DuplicatedAccountInfo.LinkedAt, DateTime::MinValue());

    EXPECT_EQ(Await(TransferPlatformAsync(link.PlatformAuthenticateResult)), EResultCode::Success);
    Await(LogoutAsync());
    Choosing(Google, LogInAsync(Google));
    // The Google login now leads to the account that asked for the transfer and no longer to the
    // previous holder.
    EXPECT_EQ(AccountId(), current);
}

TEST_F(Accounts, ADuplicateCanBeSwitchedTo) {
    const std::string other = LinkGoogleAndStartOver();
    // Uses the sign-in kept in the refused link to log in to the account that holds it. Session
    // and cloud must both change over, or the two sides would belong to different players.
    EXPECT_EQ(Await(LoginAsync(Link(Google).PlatformAuthenticateResult)), EResultCode::Success);
    EXPECT_EQ(AccountId(), other);
    EXPECT_EQ(CloudUserId(), other);
}

TEST_F(Accounts, ADeletedAccountIsGone) {
    const std::string first = LogInAsGuest();
    services.SetCondition("auth", Condition::Down);
    // When the service can't be reached, the deletion must report failure and keep the login
    // history, so that the player still has the account and can try again.
    EXPECT_FALSE(Await(DeleteAccountAsync()));
    EXPECT_TRUE(HasLoginHistory());

    services.SetCondition("auth", Condition::Up);
    EXPECT_TRUE(Await(DeleteAccountAsync()));
    EXPECT_FALSE(HasLoginHistory() || HasSession() || services.State().Accounts.Exists(first));
    EXPECT_NE(LogInAsGuest(), first);
}

TEST_F(Accounts, AnExpiredIdTokenIsReissuedForTheCloud) {
    const std::string account = LogInAsGuest();
    // Signs out of the cloud alone; the account session stays and has to supply a token for the
    // new sign-in.
    CloudAuth::Instance().SignOut();
    // Moves the services' clock two hours on, past the life of the ID token held by the session.
    // The authorization succeeds only if that token is reissued first.
    services.SetClockOffset(2h);
    EXPECT_TRUE(Await(AuthorizeSecureRuleWithFirebaseToken()).IsSuccess());
    EXPECT_EQ(CloudUserId(), account);
}

TEST_F(Accounts, AFailedCloudStepFailsALoginButNotASilentOne) {
    Start();
    // Two cloud steps with three conditions each make six logins, and every one must end as Fatal.
    for (const char* service : {"custom-token", "cloud-auth"}) {
        for (const Condition condition : {Condition::Down, Condition::Failing, Condition::Nonsense}) {
            services.SetCondition(service, condition);
            EXPECT_EQ(Await(LogInAsync(Guest)), EResultCode::Fatal);
        }
        // Restored before the next round, so that the second service is tested with the first one
        // working.
        services.SetCondition(service, Condition::Up);
    }
    // Ends the session but not the login history. The silent login can start from that history
    // although none of the logins above reported success, and it must open a session even with the
    // network out of reach.
    Session::AuthSessionStorage::DefaultInstance().EndSession();
    Reachability::SetReachable(false);
    EXPECT_EQ(Await(LoginSilentlyAsync()), EResultCode::Success);
    EXPECT_TRUE(HasSession());
}

TEST_F(Accounts, ASilentLoginToAnAccountTheServicesNoLongerKnowFails) {
    const std::string lost = LogInAsGuest();
    // With the session gone, the silent login has to turn to the services, which no longer have
    // the account after the next line.
    Session::AuthSessionStorage::DefaultInstance().EndSession();
    services.State().Accounts.Delete(lost);
    EXPECT_EQ(Await(LoginSilentlyAsync()), EResultCode::InvalidToken);
    EXPECT_FALSE(HasSession());
    EXPECT_THAT(log.Text(), HasSubstr("The services no longer know the account " + lost));

    // The guest that the game then signs in as is a new account, which the cloud knows.
    const std::string found = LogInAsGuest();
    EXPECT_NE(found, lost);
    EXPECT_EQ(CloudUserId(), found);
}

// Only a refusal says that the services no longer know the cloud user; a failure to reach them does not.
TEST_F(Accounts, TheCloudTellsWhenTheServicesRefuseItsUser) {
    const std::string account = LogInAsGuest();
    int refusals = 0;
    // The subscription is kept in a variable so that it lasts for the whole test.
    const Subscription counting = CloudAuth::UserRefused().Subscribe([&] { ++refusals; });
    for (const Condition condition : {Condition::Down, Condition::Failing, Condition::Nonsense}) {
        services.SetCondition("cloud-auth", condition);
        EXPECT_THROW(Await(CloudAuth::Instance().TokenAsync(true)), Exception);
    }
    services.SetCondition("cloud-auth", Condition::Up);
    // The failures before must not have cost the player the sign-in: the same user gets a token as
    // soon as the service is back.
    EXPECT_NO_THROW(Await(CloudAuth::Instance().TokenAsync(true)));
    EXPECT_EQ(refusals, 0);

    services.State().Accounts.Delete(account);
    EXPECT_THROW(Await(CloudAuth::Instance().TokenAsync(true)), Sdk::ServiceCallException);
    EXPECT_EQ(refusals, 1);
    // A refusal raises the event but doesn't sign the user out; what follows is left to the
    // subscribers.
    EXPECT_EQ(CloudUserId(), account);
}

TEST_F(Accounts, ACloudSignInWithoutAUserIsAFailure) {
    // Its sign-in completes without throwing yet brings no user, so a login that watched for
    // exceptions alone would take it for a success.
    struct Userless final : CloudAuth {
        Task<Sdk::CloudAuthResult> SignInWithCustomTokenAsync(std::string) override { co_return {}; }
        std::optional<Sdk::CloudUser> CurrentUser() override { return {}; }
        Task<std::string> TokenAsync(bool) override { co_return ""; }
        void SignOut() override {}
    };
    CloudAuth::Install(std::make_unique<Userless>());
    Start();
    EXPECT_EQ(Await(LogInAsync(Guest)), EResultCode::Fatal);
}

TEST_F(Accounts, LogoutAndDeletionWorkAfterAFailedInitialize) {
    // Set before Start, which reads the address and must name the malformed value in its
    // exception.
    RulesConfig::Instance().FirebaseSecureRulesDevUrl = "nowhere";
    EXPECT_THAT([] { Start(); }, testing::ThrowsMessage<FormatException>(HasSubstr("nowhere")));
    // Without a completed Initialize the cloud step can't succeed, but the login must answer with
    // a code and not throw.
    EXPECT_EQ(Await(LogInAsync(Guest)), EResultCode::Fatal);
    Await(LogoutAsync());
    EXPECT_FALSE(HasLoginHistory());
    // The logout cleared the login history, so another login is attempted first, and the deletion
    // is tried after it. Its result is not checked here because the same call gave Fatal above.
    Await(LogInAsync(Guest));
    EXPECT_TRUE(Await(DeleteAccountAsync()));
}

}  // namespace
}  // namespace Korvin::Account
