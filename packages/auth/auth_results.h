// What the auth agent's operations take and answer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "packages/auth/result_code.h"
#include "packages/auth/tokens/auth_token.h"

namespace Korvin::Auth {

// Starts as Fatal, so a result whose code was never set reads as a failure.
struct ResultBase {
    EResultCode ResultCode = EResultCode::Fatal;

    bool Success() const { return ResultCode == EResultCode::Success; }
};

struct AuthenticateResult : ResultBase {
    std::string AccountId, IdToken;
    bool IsNewAccount = false;
};

// The other account that holds a platform's user.
struct DuplicatedAccountInfo {
    std::string AccountId;
    Engine::DateTime LinkedAt;
};

struct LinkPlatformResult : ResultBase {
    Auth::DuplicatedAccountInfo DuplicatedAccountInfo;

    // Answers from the code alone and does not look at the field, so whoever sets
    // DuplicatePlatform must fill DuplicatedAccountInfo as well.
    bool HasDuplicatedAccountInfo() const { return ResultCode == EResultCode::DuplicatePlatform; }
};

struct PlatformTransferResult : ResultBase {};
struct UnlinkPlatformResult : ResultBase {};

struct DeviceAccount {
    std::string Uuid, AccountId;
    Engine::DateTime CreatedAt;
};

struct FetchDeviceAccountsResult : ResultBase {
    std::vector<DeviceAccount> DeviceAccounts;

    // False both for a failed fetch and for a successful one with no accounts; Success() tells
    // them apart.
    bool HasDeviceAccount() const { return Success() && !DeviceAccounts.empty(); }
};

struct LinkedPlatformDto {
    std::string platformType;

    // FetchLinkedPlatformListResult finds repeated entries with this, so a field added to the
    // struct also decides what counts as a repeat.
    bool operator==(const LinkedPlatformDto&) const = default;
};
// Boost.Describe sees just the members listed here, so a new field has to be added to the list
// too.
BOOST_DESCRIBE_STRUCT(LinkedPlatformDto, (), (platformType))

enum class PlatformLinkState { Unknown, GuestOnly, ExternalIdProvider };

struct FetchLinkedPlatformListResult : ResultBase {
    // Keeps the first entry of each platform.
    explicit FetchLinkedPlatformListResult(EResultCode code,
                                           const std::vector<LinkedPlatformDto>& platforms = {});

    PlatformLinkState LinkState = PlatformLinkState::Unknown;
    std::vector<LinkedPlatformDto> LinkedPlatformList;
};

struct ReissueAuthTokenResult : ResultBase {
    Auth::AuthToken AuthToken;

    // The inner braces fill ResultBase; AuthToken keeps its default value.
    static ReissueAuthTokenResult CreateFailed(EResultCode code) { return {{code}}; }
    // The three accessors return references into this result, so they must not be kept beyond its
    // lifetime.
    const std::string& AccessToken() const { return AuthToken.accessToken; }
    const std::string& RefreshToken() const { return AuthToken.refreshToken; }
    const std::string& IdToken() const { return AuthToken.idToken; }
};

struct ReissueAuthTokenOptions {
    bool UseNextSessionId = false;
    // The default value stands for the stored tokens.
    Auth::AuthToken AuthToken;
    // Tokens that last longer than this are left as they are.
    std::optional<Engine::TimeSpan> MinRemainingExpiration;
};

struct LinkPlatformOptions {
    bool EnableLogoutPlatformsOnLinkFailure = true;

    bool operator==(const LinkPlatformOptions&) const = default;
};

}  // namespace Korvin::Auth
