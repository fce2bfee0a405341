/*
 * Trades the account's id token for a custom token, and that for a cloud user. The constructor
 * prepares one web request that carries the id token, and GetCustomTokenAsync posts with it.
 * SignInWithCustomTokenAsync passes the token it got to AuthenticateFirebaseCustomTokenAsync and
 * stores the outcome in the same response. Exceptions from the cloud sign-in and the refresh are
 * logged and come back as values, while those of the constructor are rethrown.
 */
#include "packages/account/secure_rules_service.h"

#include "engine/core/format.h"
#include "engine/net/services_address.h"
#include "packages/account/rules_config.h"
#include "packages/account/rules_klog.h"
#include "packages/auth/auth_agent.h"
#include "packages/auth/client/auth_token_middleware.h"
#include "packages/configuration/korvin_config.h"

namespace Korvin::Account {

using namespace Engine;
using namespace Scripting::KorvinHttp;

SecureRulesService::SecureRulesService() {
    try {
        const RulesConfig& config = RulesConfig::Instance();
        const std::string& url = KorvinConfig::Env::IsProduction ? config.FirebaseSecureRulesProdUrl
                                                                 : config.FirebaseSecureRulesDevUrl;
        KorvinWebRequestBuilder builder;
        builder.UseBaseAddress(Uri::ParseAbsolute(ServicesAddress::Expand(url)));
        webRequest = Auth::UseAuthToken(builder, Auth::ValidationTokenType::IdToken)
                         .UseRequestResponseVerboseLogging(RulesKLog::Logger())
                         .Build();
    } catch (Exception& error) {
        // Stamped in place, so that it keeps its type.
        error.SetMessage(RulesKLog::Fatal(error).Message());
        // A bare throw passes on the very object that was caught, new message included; throwing
        // error by name would slice a derived exception down to Exception.
        throw;
    }
}

Task<CustomTokenResponse> SecureRulesService::GetCustomTokenAsync(
    std::optional<AdditionalClaims> claims) const {
    const Json body = {{"AccountId", Auth::AuthAgent::DefaultInstance()->GetAuthToken().AccountId()},
                       {"AdditionalClaims", claims ? claims->AdditionalClaimsDict : Json()}};
    const HttpResponseContext response = co_await webRequest.PostAsync("", body);
    // When no response can be read from the body, the caller gets Disconnected(), whose code of -1
    // fails HasSuccessCode().
    co_return response.TryGetBodyAs<CustomTokenResponse>().value_or(CustomTokenResponse::Disconnected());
}

Task<std::optional<Sdk::CloudAuthResult>> SecureRulesService::AuthenticateFirebaseCustomTokenAsync(
    std::string customToken) const {
    try {
        const Sdk::CloudAuthResult result =
            co_await Sdk::CloudAuth::Instance().SignInWithCustomTokenAsync(customToken);
        if (result.User) co_return result;
        RulesKLog::Debug("[CustomToken] Success: False");
    } catch (const std::exception& error) {
        RulesKLog::Debug(Format("[CustomToken] Success: False, {0}", error.what()));
    }
    co_return std::nullopt;
}

Task<CustomTokenResponse> SecureRulesService::SignInWithCustomTokenAsync(
    std::optional<AdditionalClaims> claims) const {
    CustomTokenResponse response = co_await GetCustomTokenAsync(std::move(claims));
    // Code 0 passes as well as 200, since 0 is what a response holds when nothing set its code.
    // With 403 the cloud sign-in is not tried.
    if (!response.HasSuccessCode()) {
        RulesKLog::Debug(Format("Success: False, resultCode: {0}", response.code));
        co_return response;
    }
    // A good code is not yet a sign-in: with code 200 but no cloud user, authResult stays empty
    // and IsSuccess() is false, though the caller still sees 200.
    response.authResult = co_await AuthenticateFirebaseCustomTokenAsync(response.customToken);
    RulesKLog::Debug(response.IsSuccess() ? "Success: True"
                                          : Format("Success: False, resultCode: {0}, errorMsg: {1}",
                                                   response.code, response.errorMsg));
    co_return response;
}

Task<CustomTokenResponse> SecureRulesService::RefreshFirebaseCustomTokenAsync() const {
    try {
        co_await Sdk::CloudAuth::Instance().TokenAsync(true);
        RulesKLog::Debug("Success: True");
        // Success() carries a default authResult, which makes IsSuccess() true; it is not the
        // outcome of a new sign-in.
        co_return CustomTokenResponse::Success();
    } catch (const std::exception& error) {
        const auto failure = CustomTokenResponse::Error(AuthErrorCode::RefreshError, error.what());
        RulesKLog::Debug(
            Format("[Refresh] Success: False, resultCode: {0}, {1}", failure.code, failure.errorMsg));
        co_return failure;
    }
}

}  // namespace Korvin::Account
