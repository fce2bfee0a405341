// The test accounts that the sign-in stand-ins offer. The local services keep them and vouch for them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "sdk/widgets/question.h"

namespace Sdk {

struct IdentityProvider {
    // In the services' addresses.
    const char* Key;
    const char* Title;
    const char* ChooserName;
};

inline constexpr IdentityProvider GoogleIdentity{"google", "Sign in with Google", "GoogleSignIn"};
inline constexpr IdentityProvider AppleIdentity{"apple", "Sign in with Apple", "AppleSignIn"};

struct TestAccountChoice {
    // One answer for each user id ("buttonAccount1", ...), and then "buttonCancel".
    Sdk::Question Question;
    std::vector<std::string> UserIds;
};

struct SignedIdentity {
    std::string UserId;
    std::string IdToken;
};

// Both throw ServiceCallException when the services cannot be reached.
Engine::Task<TestAccountChoice> FetchTestAccounts(IdentityProvider provider);
// Lets the player choose an account. Gives nothing when the player cancels.
Engine::Task<std::optional<SignedIdentity>> SignInWithTestAccount(IdentityProvider provider,
                                                                  std::string clientId);

}  // namespace Sdk
