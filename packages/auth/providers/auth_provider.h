// A provider runs one platform's sign-in, and hands back the proof that the auth server asks for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"

namespace Korvin::Auth {

// The platforms' names, as the auth server knows them.
namespace PlatformTypeConst {
inline constexpr const char* SignInWithGoogle = "SIGN_IN_WITH_GOOGLE";
inline constexpr const char* SignInWithApple = "SIGN_IN_WITH_APPLE";
inline constexpr const char* SignInWithKakaoGames = "SIGN_IN_WITH_KAKAO_GAMES";
inline constexpr const char* SignInWithFacebook = "SIGN_IN_WITH_FACEBOOK";
inline constexpr const char* SignInWithGuest = "SIGN_IN_WITH_GUEST";
}  // namespace PlatformTypeConst

struct PlatformAuthenticateResult {
    PlatformAuthenticateResult() = default;
    // A success.
    PlatformAuthenticateResult(std::string platformType, std::string platformUserId, std::string credentials)
        : Success(true),
          PlatformType(std::move(platformType)),
          PlatformUserId(std::move(platformUserId)),
          Credentials(std::move(credentials)) {}
    // A failure.
    PlatformAuthenticateResult(std::string platformType, std::string errorMessage)
        : PlatformType(std::move(platformType)), ErrorMessage(std::move(errorMessage)) {}

    bool Success = false;
    std::string PlatformType;
    std::string PlatformUserId;
    // JSON text that holds a token: never log it.
    std::string Credentials;
    std::string ErrorMessage;
};

// Input for one kind of provider. None of the present ones takes any.
class IAuthExtraData {
public:
    virtual ~IAuthExtraData() = default;
};

class IAuthProvider {
public:
    virtual ~IAuthProvider() = default;

    virtual std::string PlatformType() const = 0;
    // A failed or cancelled sign-in is a result, not an exception.
    virtual Engine::Task<PlatformAuthenticateResult> AuthenticateAsync(
        std::shared_ptr<IAuthExtraData> extraData, Engine::CancellationToken token) = 0;
    // Ends the platform's session. As it stands, it serves the platforms that keep none.
    virtual Engine::Task<bool> TryRevokeAuthenticateAsync(Engine::CancellationToken) { co_return true; }
};

using AuthProviders = std::vector<std::shared_ptr<IAuthProvider>>;

}  // namespace Korvin::Auth
