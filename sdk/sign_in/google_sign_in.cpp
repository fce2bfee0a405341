#include "sdk/sign_in/google_sign_in.h"

#include "engine/core/log.h"
#include "engine/core/task_scope.h"
#include "sdk/sign_in/test_accounts.h"

namespace Sdk {

using namespace Engine;

namespace {

class GoogleSignInStandIn final : public GoogleSignIn {
public:
    void EnableDebugLogging(bool enabled) override { logs = enabled; }

    CompletionSource<GoogleSignInUser> SignIn() override {
        if (!Configuration)
            throw SignInException(GoogleSignInStatus::DeveloperError, "No configuration is set.");
        if (!ApplicationTasks().IsRunning(chooser)) {
            Trace("sign-in");
            pending = {};
            chooser = ApplicationTasks().Start(Choose(*Configuration, pending));
        }
        return pending;
    }

    // The chooser is shown every time, so there is no session to end.
    void SignOut() override { Trace("sign-out"); }

private:
    static Task<> Choose(GoogleSignInConfiguration configuration,
                         CompletionSource<GoogleSignInUser> outcome) {
        const auto fail = [&](GoogleSignInStatus status, std::string message) {
            outcome.TrySetException(std::make_exception_ptr(SignInException(status, std::move(message))));
        };
        try {
            const auto identity = co_await SignInWithTestAccount(GoogleIdentity, configuration.WebClientId);
            if (identity) {
                outcome.TrySetResult(
                    {identity->UserId, configuration.RequestIdToken ? identity->IdToken : ""});
            } else {
                fail(GoogleSignInStatus::Canceled, "The sign-in was canceled.");
            }
        } catch (const Exception& error) {
            fail(GoogleSignInStatus::NetworkError, error.Message());
        }
    }

    void Trace(const std::string& what) const {
        if (logs) Log::Info("Google sign-in stand-in: " + what);
    }

    bool logs = false;
    TaskId chooser{};
    CompletionSource<GoogleSignInUser> pending;
};

}  // namespace

std::unique_ptr<GoogleSignIn> GoogleSignIn::CreateStandIn() {
    return std::make_unique<GoogleSignInStandIn>();
}

}  // namespace Sdk
