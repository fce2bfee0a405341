// The native Sign in with Apple plug-in of Apple's own platforms. Its stand-in is the modal "AppleSignIn".
#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"
#include "sdk/replaceable.h"

namespace Sdk {

struct AppleIdCredential {
    std::string User;
    std::string IdentityToken;
    std::string AuthorizationCode;
};

enum class AppleAuthorizationError { Unknown = 1000, Canceled = 1001, Failed = 1004 };

struct AppleLoginOutcome {
    std::optional<AppleAuthorizationError> Error;
    // May be absent even without an error: the player can answer with a saved password.
    std::optional<AppleIdCredential> Credential;
};

class AppleSignIn : public Replaceable<AppleSignIn> {
public:
    static std::unique_ptr<AppleSignIn> CreateStandIn();

    // Succeeds only with a credential that the device already holds for this app.
    virtual Engine::Task<AppleLoginOutcome> QuickLogin() = 0;
    virtual Engine::Task<AppleLoginOutcome> LoginWithAppleId(std::string clientId) = 0;
};

}  // namespace Sdk
