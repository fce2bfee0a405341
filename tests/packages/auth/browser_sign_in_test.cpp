/*
 * Plays the browser's part in the standalone sign-in: a provider opens a page and listens on
 * localhost, and the test posts the page's answer to that listener. Begin starts a provider and
 * notes the page and the listener's address, and Send makes requests with a chosen method and
 * origin. The tests cover which requests are refused, which one completes the sign-in, and how a
 * refusal or silence ends it.
 */
#include "engine/host/desktop.h"
#include "engine/net/web_request.h"
#include "engine/scene/frame_loop.h"
#include "packages/auth/auth_agent.h"
#include "packages/auth/providers/standalone_providers.h"
#include "sdk/service_call.h"
#include "tests/support/accounts/accounts_test.h"

namespace Korvin::Auth {
namespace {

using namespace Engine;
using namespace Testing;

// The test plays the browser.
class BrowserSignIn : public AccountsTest {
protected:
    Task<PlatformAuthenticateResult> Begin(IAuthProvider& provider) {
        // The subscription ends with this function, so the page must be opened before
        // AuthenticateAsync returns its task.
        const Subscription watching =
            Desktop::UrlOpened().Subscribe([this](const std::string& url) { page = url; });
        auto signIn = provider.AuthenticateAsync(nullptr, {});
        const std::string lines = log.Text();
        // The prefix has 17 characters, which leaves six for a five-digit port and the character
        // after it. Searching from the end finds the newest listener when a test begins twice.
        listener = lines.substr(lines.rfind("http://localhost:"), 23);
        return signIn;
    }

    int Send(const std::string& method, const std::string& origin, std::string body = {}) {
        return Await(SendWebRequest({method, listener, {{"Origin", origin}}, std::move(body)})).Status;
    }

    std::string page, listener;
};

TEST_F(BrowserSignIn, OnlyTheSignInPageCanAnswerAndOnlyOnce) {
    // While this listener holds port 11100 it answers 404 to everything, so the statuses expected
    // below must come from a listener on another port.
    const auto occupant =
        LoopbackListener::TryListen(11100, [](const auto&) { return LoopbackListener::Response{404}; });
    StandaloneGoogleAuthProvider provider;
    auto signIn = Begin(provider);
    EXPECT_TRUE(Await(SendWebRequest({.Url = page})).IsSuccess());
    EXPECT_THAT(page, testing::HasSubstr("?platformType=SIGN_IN_WITH_GOOGLE&clientId=tovrenhal-web-client&"));

    // The token is issued by the local identity service, because the agent sends it on to the
    // services at the end.
    const Json issued = Await(
        Sdk::PostToServices("/identity/google/token", {{"userId", "google-test-2"}, {"clientId", "web"}}));
    const std::string record = DumpJson({{"platformType", "SIGN_IN_WITH_GOOGLE"},
                                         {"platformUserId", "google-test-2"},
                                         {"idToken", issued["idToken"]},
                                         {"audience", "web"}});
    EXPECT_EQ(Send("GET", services.Url()), 405);
    EXPECT_EQ(Send("OPTIONS", services.Url()), 200);
    EXPECT_EQ(Send("POST", "https://elsewhere.example", record), 403);
    EXPECT_EQ(Send("POST", "", record), 403);
    // Trailing spaces leave the JSON valid, so its size is the one reason to refuse this body.
    // None of the refused requests may finish the sign-in.
    EXPECT_EQ(Send("POST", services.Url(), record + std::string(LoopbackListener::MaxBodyBytes, ' ')), 413);
    EXPECT_FALSE(signIn.IsDone());

    EXPECT_EQ(Send("POST", services.Url(), record), 200);
    EXPECT_TRUE(Await(AuthAgent::Create({}, "")->AuthenticateAsync(Await(std::move(signIn)))).Success());
    // The same record that was just accepted is refused the second time.
    EXPECT_EQ(Send("POST", services.Url(), record), 403);
}

TEST_F(BrowserSignIn, ARefusalAndAClosedBrowserAreFailures) {
    StandaloneAppleAuthProvider provider;
    auto refused = Begin(provider);
    Send("POST", services.Url(), R"({"type":"error"})");
    EXPECT_EQ(Await(std::move(refused)).ErrorMessage, "Failed to authenticate");

    auto abandoned = Begin(provider);
    // After 175 seconds the sign-in is still waiting. Await then runs on until the provider gives
    // up by itself.
    FrameLoop::Step(175);
    EXPECT_FALSE(abandoned.IsDone());
    EXPECT_THAT(Await(std::move(abandoned)).ErrorMessage, testing::HasSubstr("timed out"));
}

}  // namespace
}  // namespace Korvin::Auth
