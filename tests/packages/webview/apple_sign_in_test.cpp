/*
 * Runs sign-ins from start to result through KorvinAppleAuthManager and judges each by the error
 * text or account it returns. Some tests tap buttons on screen; others install a ScriptedPlugin
 * first and queue page events by hand. Apart from one call refused on purpose, a sign-in is
 * awaited before the next starts.
 */
#include "engine/core/encoding.h"
#include "packages/apple-signin/apple_signin_setting.h"
#include "packages/apple-signin/korvin_apple_auth_manager.h"
#include "packages/configuration/runtime_platform.h"
#include "tests/packages/webview/scripted_plugin.h"
#include "tests/support/accounts/accounts_test.h"

namespace Korvin::AppleSignIn {
namespace {

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

class AppleSignInTest : public AccountsTest {
protected:
    static Task<AppleAuthResult> SignIn(CancellationToken token = {}) {
        return KorvinAppleAuthManager::Instance().AuthenticateAsync(token);
    }
    static bool IsChooserShown() { return Shown("KorvinAppleAuthManager", "buttonAccount1"); }
};

TEST_F(AppleSignInTest, ThePlayerMayTakeAnyTimeOrBackOut) {
    auto closed = SignIn();
    Shot("AppleSignIn-loading");
    ASSERT_TRUE(RunUntil(IsChooserShown));
    // The second call is refused and leaves the first running, which the tap below then closes.
    EXPECT_THAT(Await(SignIn()).ErrorMessage, HasSubstr("Already on process"));
    RunSeconds(20);
    TapAt({10, 10});
    EXPECT_EQ(Await(std::move(closed)).ErrorMessage, "webview closed before logged-in");

    CancellationTokenSource source;
    auto canceled = SignIn(source.Token());
    ASSERT_TRUE(RunUntil(IsChooserShown));
    source.Cancel();
    EXPECT_THAT(Await(std::move(canceled)).ErrorMessage, HasSubstr("The operation is canceled."));
    EXPECT_FALSE(IsChooserShown());

    // Succeeds only if neither the closed nor the canceled attempt left the manager busy.
    auto completed = SignIn();
    Tap("KorvinAppleAuthManager", "buttonAccount2");
    const AppleAuthResult result = Await(std::move(completed));
    EXPECT_EQ(result.UserId, "apple-test-2");
    EXPECT_EQ(result.Audience, AppleSigninSetting::DefaultClientId());
}

TEST_F(AppleSignInTest, APageThatFailsOrNeverReportsCouldNotBeLoaded) {
    ScriptedPlugin& plugin = ScriptedPlugin::Install();
    // Nothing is queued, so the page never reports and the wait itself has to give up.
    EXPECT_THAT(Await(SignIn()).ErrorMessage, HasSubstr("could not be loaded"));
    // The PageLoaded that follows a failed status must not turn the load into a success.
    plugin.Messages = {"PageHttpFailed:500", "PageLoaded:x"};
    EXPECT_THAT(Await(SignIn()).ErrorMessage, HasSubstr("could not be loaded"));
    EXPECT_FALSE(Shown("KorvinAppleAuthManager", "spinner"));
}

TEST_F(AppleSignInTest, OnlyTheRedirectPageMayAnswer) {
    ScriptedPlugin& plugin = ScriptedPlugin::Install();
    auto signIn = SignIn();
    // In a URL, what stands before @ is user information, so this address begins with the
    // services' URL yet its host is elsewhere.example. A check by prefix would let the complete
    // message through.
    plugin.Messages = {
        "PageLoaded:x", "PageStarted:" + services.Url() + "@elsewhere.example/",
        "PageMessage:" + UrlEncode(R"({"type":"complete","value":{"user":"u","id_token":"t","code":"c"}})")};
    RunFrames(3);
    EXPECT_FALSE(signIn.IsDone());
    // Any path on the services' own host is heard. The type decides: error fails the sign-in
    // although user and id_token are present.
    plugin.Messages = {"PageStarted:" + services.Url() + "/any",
                       "PageMessage:" + UrlEncode(R"({"type":"error","value":{"user":"u","id_token":"t"}})")};
    EXPECT_EQ(Await(std::move(signIn)).ErrorMessage, "failed authentication");
}

TEST_F(AppleSignInTest, APreloadIsWaitedForAndRepeatedAfterAClose) {
    AppleSigninSetting::Required()._webViewPreloadStrategy = WebViewPreloadStrategy::AlwaysPreload;
    ScriptedPlugin& plugin = ScriptedPlugin::Install();
    RunFrames(2);
    // The preload has not reported yet; a sign-in that loaded the page itself would bring Loads to
    // 2.
    auto signIn = SignIn();
    plugin.Messages = {"PageLoaded:x"};
    RunFrames(3);
    EXPECT_EQ(plugin.Loads.size(), 1u);
    plugin.Messages = {"PageMessage:" + UrlEncode(R"({"type":"closeWindow","value":{}})")};
    EXPECT_FALSE(Await(std::move(signIn)).Ok());
    // The close brings a second load, ready for the next attempt.
    EXPECT_EQ(plugin.Loads.size(), 2u);
}

TEST_F(AppleSignInTest, ApplesOwnPlatformsUseTheNativePlugin) {
    RuntimePlatformSetting::Required().Platform = RuntimePlatform::IPhonePlayer;
    auto canceled = SignIn();
    Tap("AppleSignIn", "buttonCancel");
    EXPECT_EQ(Await(std::move(canceled)).ErrorMessage, "1001");
    auto completed = SignIn();
    Tap("AppleSignIn", "buttonAccount3");
    EXPECT_TRUE(Await(std::move(completed)).Ok());
}

}  // namespace
}  // namespace Korvin::AppleSignIn
