// The Google account sign-in SDK. Its stand-in is the modal "GoogleSignIn", a chooser of test accounts.
#pragma once

#include <optional>
#include <string>

#include "engine/core/completion_source.h"
#include "engine/core/errors.h"
#include "sdk/replaceable.h"

namespace Sdk {

struct GoogleSignInConfiguration {
    std::string WebClientId;
    bool UseGameSignIn = false;
    bool RequestIdToken = false;
};

struct GoogleSignInUser {
    std::string UserId;
    // Empty unless the configuration asks for it.
    std::string IdToken;
};

enum class GoogleSignInStatus { Canceled = 2, DeveloperError = 6, NetworkError = 8 };

class SignInException : public Engine::Exception {
public:
    SignInException(GoogleSignInStatus status, std::string message)
        : Exception(std::move(message)), Status(status) {}

    GoogleSignInStatus Status;
};

class GoogleSignIn : public Replaceable<GoogleSignIn> {
public:
    static std::unique_ptr<GoogleSignIn> CreateStandIn();

    std::optional<GoogleSignInConfiguration> Configuration;

    virtual void EnableDebugLogging(bool enabled) = 0;
    // Starts a sign-in, which goes on whether or not anyone waits for it. Both the call and its outcome may
    // fail with a SignInException.
    virtual Engine::CompletionSource<GoogleSignInUser> SignIn() = 0;
    virtual void SignOut() = 0;
};

}  // namespace Sdk
