// The answer of the custom-token function, together with the cloud sign-in that was made with it.
#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>

#include "sdk/cloud/cloud_auth.h"

namespace Korvin::Account {

// The function may send other values too.
enum class AuthErrorCode {
    NotInitialized = -2,
    InternetError = -1,
    Success = 200,
    BadRequest = 400,
    FailValidateIdToken = 403,
    MethodNotAllowed = 405,
    RefreshError = 406,
};
BOOST_DESCRIBE_ENUM(AuthErrorCode, NotInitialized, InternetError, Success, BadRequest, FailValidateIdToken,
                    MethodNotAllowed, RefreshError)

struct CustomTokenResponse {
    int code = 0;
    std::string errorMsg;
    std::string customToken;
    std::optional<Sdk::CloudAuthResult> authResult;

    static CustomTokenResponse NotInitialized() { return Error(AuthErrorCode::NotInitialized, ""); }
    static CustomTokenResponse Disconnected() {
        return Error(AuthErrorCode::InternetError, "인터넷이 연결되어 있지 않습니다.");
    }
    static CustomTokenResponse Success() {
        return {.code = static_cast<int>(AuthErrorCode::Success), .authResult = Sdk::CloudAuthResult()};
    }
    static CustomTokenResponse Error(AuthErrorCode code, std::string errorMsg) {
        return {static_cast<int>(code), std::move(errorMsg)};
    }

    bool HasSuccessCode() const { return code == 0 || AuthErrorCode{code} == AuthErrorCode::Success; }
    bool IsSuccess() const { return HasSuccessCode() && authResult; }
    // Says only whether there is a token.
    std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(CustomTokenResponse, (), (code, errorMsg, customToken))

}  // namespace Korvin::Account
