// What the account manager's operations answer.
#pragma once

#include "packages/auth/auth_results.h"
#include "packages/auth/providers/auth_provider.h"
#include "packages/nimbra-core/common/platform_type.h"
#include "packages/nimbra-core/common/result_codes.h"

namespace Nimbra::V2::Client {

// T is the result type that derives from this struct, so that CreateFailedResult can return the
// full type. A result made with defaults counts as a success, so code that fails must set
// ResultCode.
template <class T>
struct BaseResultForAccount {
    Core::NimbraErrorCode ResultCode = Core::NimbraErrorCode::Success;

    bool Success() const { return ResultCode == Core::NimbraErrorCode::Success; }

    static T CreateFailedResult(Core::NimbraErrorCode code) {
        if (code == Core::NimbraErrorCode::Success)
            throw Engine::ArgumentException("Failed result code must not be " + Engine::EnumName(code));
        // The inner braces fill this base and the other members keep their defaults:
        // LoginResult::CreateFailedResult(FailedConnect) has that code, an empty AccountId and
        // IsNewAccount false. This relies on T being an aggregate with this struct as its first
        // base.
        return T{{code}};
    }
};

// The proof of a platform sign-in. Never log its credentials.
struct AuthenticatePlatformResult {
    std::string PlatformType, PlatformUserId, Credentials, ErrorMessage;
};

struct LoginResult : BaseResultForAccount<LoginResult> {
    std::string AccountId;
    bool IsNewAccount = false;
    // The qualified type name is needed because the member has the same name as its type.
    Client::AuthenticatePlatformResult AuthenticatePlatformResult;
};

struct LinkPlatformResult : BaseResultForAccount<LinkPlatformResult> {
    Client::AuthenticatePlatformResult AuthenticatePlatformResult;
    // With the code DuplicatePlatform.
    Korvin::Auth::DuplicatedAccountInfo DuplicatedAccountInfo;
};

struct TransferPlatformResult : BaseResultForAccount<TransferPlatformResult> {};
struct UnlinkPlatformResult : BaseResultForAccount<UnlinkPlatformResult> {};
struct LogoutResult : BaseResultForAccount<LogoutResult> {};

// A failed result has an empty list and the state Unknown, so check Success() before taking the
// empty list to mean that nothing is linked.
struct GetOrFetchLinkedPlatformListResult : BaseResultForAccount<GetOrFetchLinkedPlatformListResult> {
    std::vector<Shared::Common::PlatformType> linkedPlatformTypeList;
    Korvin::Auth::PlatformLinkState LinkState = Korvin::Auth::PlatformLinkState::Unknown;
};

struct AuthenticateForLoginResult : BaseResultForAccount<AuthenticateForLoginResult> {
    std::string AccountId, Credentials;
    Client::AuthenticatePlatformResult AuthenticatePlatformResult;
};

struct AuthenticateForLoginSilentlyResult : BaseResultForAccount<AuthenticateForLoginSilentlyResult> {
    std::string AccountId, Credentials;
};

}  // namespace Nimbra::V2::Client
