// The cloud authentication service, whose user the cloud's documents belong to. Its stand-in talks to the
// local services, and keeps the user signed in across runs.
#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "sdk/replaceable.h"

namespace Sdk {

struct CloudUser {
    std::string UserId;
};

struct CloudAuthResult {
    std::optional<CloudUser> User;
};

// The tasks throw when the service refuses or cannot be reached (ServiceCallException from the stand-in).
class CloudAuth : public Replaceable<CloudAuth> {
public:
    static std::unique_ptr<CloudAuth> CreateStandIn();

    virtual Engine::Task<CloudAuthResult> SignInWithCustomTokenAsync(std::string customToken) = 0;
    virtual std::optional<CloudUser> CurrentUser() = 0;
    // The current user's bearer for the other cloud services. When one of them answers 401, force a refresh
    // and try once more. Without a user it throws InvalidOperationException.
    virtual Engine::Task<std::string> TokenAsync(bool forceRefresh) = 0;
    virtual void SignOut() = 0;

    // Raised when the service refuses to refresh the current user's tokens, as it does once it no longer
    // knows the user. The user stays signed in, and the refresh still throws.
    static Engine::Event<>& UserRefused();
};

}  // namespace Sdk
