// A server's check of a Kakao Games token with the platform.
#pragma once

#include "engine/core/task.h"
#include "packages/nimbra-core/rpc/account_records.h"
#include "packages/settings-assets/zombie_object.h"

namespace Nimbra::V2::Core {

// The credentials of an account context, as JSON.
struct KakaoCredentialContext {
    std::string token, appid, appsecret, playerid;
};
BOOST_DESCRIBE_STRUCT(KakaoCredentialContext, (), (token, appid, appsecret, playerid))

struct KakaoVariables : Korvin::ZombieObject<KakaoVariables> {
    // "https://HOST:10443/service/v3/zat/validate"; a deployment names the host.
    std::string kakaoValidateUrl;
    std::string kakaoAdminKey;
};
BOOST_DESCRIBE_STRUCT(KakaoVariables, (), (kakaoValidateUrl, kakaoAdminKey))

// The platform answers with its status alone.
struct KakaoZatValidateResponse {};

namespace KakaoZatValidator {
// Throws for credentials that are not JSON, and when the platform does not answer.
Engine::Task<bool> Validate(AccountContext context);
}  // namespace KakaoZatValidator

}  // namespace Nimbra::V2::Core
