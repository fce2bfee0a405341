// The records of the login on the realtime connection. Field names are the names on the wire.
#pragma once

#include "packages/configuration/korvin_config.h"
#include "packages/nimbra-core/app_setting.h"
#include "packages/nimbra-core/common/result_codes.h"

namespace Nimbra::V2::Core {

namespace AccountConstant {
inline constexpr const char* accountRpcName = "IAccountRpc";
inline constexpr const char* loginMethodName = "Login";
inline constexpr const char* builtInRpcName = "builtin";
inline constexpr const char* pingRequestName = "ping";
inline constexpr const char* authDataFileName = "authdata.db";
inline constexpr const char* kakaoAuthDataFieldName = "kakao_auth_context";
}  // namespace AccountConstant

struct AccountContext {
    std::string accountId;
    // The auth server's id token.
    std::string credentials;
    std::string Uuid;
    std::string SessionId;
    bool IsSessionActive = false;
    // Unix milliseconds.
    std::int64_t SessionStartedAt = 0;

    static AccountContext Empty() { return {}; }
    AccountContext Clone() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(AccountContext, (),
                      (accountId, credentials, Uuid, SessionId, IsSessionActive, SessionStartedAt))

struct AccountResult {
    BaseResponse response;
    AccountContext context;
};
BOOST_DESCRIBE_STRUCT(AccountResult, (), (response, context))

struct ClientEnvironment {
    std::optional<std::string> ip;
    std::optional<std::vector<std::string>> ips;
    // Code goes through OsType.
    std::string os;
    std::string appVersion;
    std::string country;
    std::optional<ResourceVersions> resourceVersions = ResourceVersions();
    bool isEditor = false;

    static Korvin::PlatformType GetPlatformType() { return Korvin::KorvinConfig::Platform::Current; }
    Korvin::PlatformType OsType() const {
        return Engine::ParseEnum<Korvin::PlatformType>(os).value_or(Korvin::PlatformType::NotSupported);
    }
    void SetOsType(Korvin::PlatformType type) { os = Engine::EnumName(type); }
};
BOOST_DESCRIBE_STRUCT(ClientEnvironment, (), (ip, ips, os, appVersion, country, resourceVersions, isEditor))

struct LoginRequest {
    AccountContext context;
    ClientEnvironment clientEnv;
    std::optional<std::string> userData;
};
BOOST_DESCRIBE_STRUCT(LoginRequest, (), (context, clientEnv, userData))

enum class SessionState { Unknown, Offline, Online };

struct NimbraSessionActiveState {
    SessionState state{};
    Engine::DateTime lastActiveTimeUtc;
};
BOOST_DESCRIBE_STRUCT(NimbraSessionActiveState, (), (state, lastActiveTimeUtc))

}  // namespace Nimbra::V2::Core
