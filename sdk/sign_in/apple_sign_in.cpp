#include "sdk/sign_in/apple_sign_in.h"

#include "engine/core/errors.h"
#include "engine/core/uuid.h"
#include "sdk/sign_in/test_accounts.h"

namespace Sdk {

using namespace Engine;

namespace {

class AppleSignInStandIn final : public AppleSignIn {
public:
    // The desktop holds no credential, so the player always gets to choose.
    Task<AppleLoginOutcome> QuickLogin() override {
        co_return AppleLoginOutcome{AppleAuthorizationError::Unknown};
    }

    Task<AppleLoginOutcome> LoginWithAppleId(std::string clientId) override {
        try {
            const auto identity = co_await SignInWithTestAccount(AppleIdentity, clientId);
            if (!identity) co_return AppleLoginOutcome{AppleAuthorizationError::Canceled};
            co_return AppleLoginOutcome{.Credential = {{identity->UserId, identity->IdToken, NewUuid()}}};
        } catch (const Exception&) {
            co_return AppleLoginOutcome{AppleAuthorizationError::Failed};
        }
    }
};

}  // namespace

std::unique_ptr<AppleSignIn> AppleSignIn::CreateStandIn() {
    return std::make_unique<AppleSignInStandIn>();
}

}  // namespace Sdk
