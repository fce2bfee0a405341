// The requests and answers of the auth server. The members' names are those on the wire.
#pragma once

#include <string>
#include <vector>

#include "packages/auth/auth_results.h"

namespace Korvin::Auth {

// An answer without a code, or one made here after a failure, reads as failed.
struct BaseOutputDto {
    int resultCode = -1;

    EResultCode Code() const { return EResultCode{resultCode}; }
    bool Success() const { return resultCode == 0; }
};
BOOST_DESCRIBE_STRUCT(BaseOutputDto, (), (resultCode))

template <class Result>
struct OutputDto : BaseOutputDto {
    Result result;

    BOOST_DESCRIBE_CLASS(OutputDto, (BaseOutputDto), (result), (), ())
};

// In UTC; the minimum when the text is not a date.
inline Engine::DateTime ParseServerDate(const std::string& text) {
    const auto parsed = Engine::DateTime::TryParse(text);
    return parsed ? parsed->ToUniversalTime() : Engine::DateTime::MinValue();
}

struct AuthenticateInputDto {
    std::string platformCredentials, platformType, uuid;
    int gameId = 0;
};
BOOST_DESCRIBE_STRUCT(AuthenticateInputDto, (), (platformCredentials, platformType, uuid, gameId))

struct AuthenticatePayload {
    std::string accountId, idToken, accessToken, refreshToken;
    bool isNewAccount = false;

    AuthToken Tokens() const { return {accessToken, refreshToken, idToken}; }
};
BOOST_DESCRIBE_STRUCT(AuthenticatePayload, (), (accountId, idToken, accessToken, refreshToken, isNewAccount))

struct GetAccountsByUuidInputDto {
    std::string uuid;
    int gameId = 0;
};

struct AccountUuidDto {
    std::string id, accountId, uuid;
    int gameId = 0;
    std::string createdDate;

    Engine::DateTime createdAt() const { return ParseServerDate(createdDate); }
};
BOOST_DESCRIBE_STRUCT(AccountUuidDto, (), (id, accountId, uuid, gameId, createdDate))

struct GetPlatformsInputDto {
    std::string accountId;
    int gameId = 0;
};

struct AddPlatformInputDto {
    std::string accountId, newPlatformCredentials, newPlatformType;
    int gameId = 0;
};
BOOST_DESCRIBE_STRUCT(AddPlatformInputDto, (), (accountId, newPlatformCredentials, newPlatformType, gameId))
using OverwritePlatformInputDto = AddPlatformInputDto;

struct DuplicatedAccountInfoDto {
    int code = 0;
    std::string accountId, linkedDate;

    Engine::DateTime linkedAt() const { return ParseServerDate(linkedDate); }
};
BOOST_DESCRIBE_STRUCT(DuplicatedAccountInfoDto, (), (code, accountId, linkedDate))

struct DeletePlatformInputDto {
    std::string accountId, platformType;
    int gameId = 0;
};

struct ReissueInputDto {
    bool useNextSessionId = false;
    std::string accessToken, refreshToken, uuid;
};
BOOST_DESCRIBE_STRUCT(ReissueInputDto, (), (useNextSessionId, accessToken, refreshToken, uuid))

using AuthenticateOutputDto = OutputDto<AuthenticatePayload>;
using GetAccountsByUUidOutputDto = OutputDto<std::vector<AccountUuidDto>>;
using GetPlatformsOutputDto = OutputDto<std::vector<LinkedPlatformDto>>;
using AddPlatformOutputDto = OutputDto<DuplicatedAccountInfoDto>;
using OverwritePlatformOutputDto = BaseOutputDto;
using DeletePlatformOutputDto = BaseOutputDto;
using DeleteAccountOutputDto = BaseOutputDto;
using ReissueOutputDto = OutputDto<AuthToken>;

}  // namespace Korvin::Auth
