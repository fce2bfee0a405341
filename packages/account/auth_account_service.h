// The game's one way to sign the player in and to manage the account. It drives the auth agent, starts the
// auth session, and signs in to the cloud so that the saved game can be reached. It shows nothing itself.
// Everything but HasLoginHistory and the custom-token step needs Initialize first. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "packages/account/additional_claims.h"
#include "packages/account/auth_provider_builder.h"
#include "packages/account/custom_token_response.h"
#include "packages/auth/auth_results.h"

namespace Korvin::Account {

using Auth::EResultCode;

enum class AuthPlatformType : std::uint8_t { None, Guest, Google, Apple, KakaoGames, Facebook };
BOOST_DESCRIBE_ENUM(AuthPlatformType, None, Guest, Google, Apple, KakaoGames, Facebook)

struct LinkPlatformResult {
    // The sign-in that was linked or refused. After a duplicate, pass it to TransferPlatformAsync to keep
    // this account, or to LoginAsync to switch to the other.
    Auth::PlatformAuthenticateResult PlatformAuthenticateResult;
    EResultCode ResultCode = EResultCode::Fatal;
    Auth::DuplicatedAccountInfo DuplicatedAccountInfo;

    bool HasDuplicatedAccountInfo() const { return ResultCode == EResultCode::DuplicatePlatform; }
};

namespace AuthAccountService {

// Only the first call has an effect. With `useNimbra` the service shares the default agent, and the suffix is
// not used.
void Initialize(const IAuthProviderBuilder& builder, const std::string& tokenStorageKeySuffix,
                std::optional<AdditionalClaims> additionalClaims, bool useNimbra);

// Empty when nobody is signed in.
std::string AccountId();
bool HasLoginHistory();
Auth::AuthToken AuthToken();

Engine::Task<EResultCode> LogInAsync(AuthPlatformType platformType);
// Fatal may also mean that only the cloud sign-in failed: the new tokens and session then stay.
Engine::Task<EResultCode> LoginAsync(Auth::PlatformAuthenticateResult platformResult);
// Leaves the present account for that of the sign-in. After any failure the present one is still signed in.
Engine::Task<EResultCode> SwitchAccountAsync(Auth::PlatformAuthenticateResult platformResult);
// Succeeds whenever the stored tokens name an account, even offline, unless the services answer that they do
// not know it: that answer's code (InvalidToken or NotFoundAccount) is returned, and nothing is signed in.
Engine::Task<EResultCode> LoginSilentlyAsync();
Engine::Task<> LogoutAsync();

Engine::Task<Auth::PlatformAuthenticateResult> AuthenticatePlatformAsync(AuthPlatformType type);
Engine::Task<LinkPlatformResult> LinkPlatformAsync(AuthPlatformType platformType);
Engine::Task<EResultCode> UnlinkPlatformAsync(AuthPlatformType platformType);
Engine::Task<EResultCode> TransferPlatformAsync(Auth::PlatformAuthenticateResult authRet);
Engine::Task<Auth::FetchLinkedPlatformListResult> FetchLinkedPlatformList(
    Engine::CancellationToken token = {});
Engine::Task<bool> DeleteAccountAsync(Engine::CancellationToken token = {});
Engine::Task<CustomTokenResponse> AuthorizeSecureRuleWithFirebaseToken();

// Both throw ArgumentNullException for an unknown platform.
AuthPlatformType GetPlatformType(const std::string& name);
std::string GetPlatformName(AuthPlatformType type);

}  // namespace AuthAccountService
}  // namespace Korvin::Account
