#include "packages/auth/providers/mobile_providers.h"

#include "engine/core/format.h"
#include "packages/apple-signin/korvin_apple_auth_manager.h"
#include "packages/auth/auth_klog.h"
#include "packages/auth/auth_settings.h"
#include "packages/auth/providers/credential_factories.h"
#include "packages/configuration/korvin_config.h"
#include "packages/configuration/runtime_platform.h"
#include "sdk/sign_in/google_sign_in.h"

namespace Korvin::Auth {

using namespace Engine;

MobileGoogleAuthProvider::MobileGoogleAuthProvider()
    : webClientId(GoogleSigninSetting::Required().WebClientId()) {}

Task<PlatformAuthenticateResult> MobileGoogleAuthProvider::AuthenticateAsync(std::shared_ptr<IAuthExtraData>,
                                                                             CancellationToken token) {
    if (webClientId.empty()) {
        throw AuthKLog::Fatal(InvalidOperationException(
            "WebClientId가 필요해요!, 해당 게임의 Google Cloud Platform Project > API 및 서비스 > 사용자 "
            "인증 정보 > "
            "OAuth 클라이언트 ID > Web Client의 클라이언트 ID값을 "
            "Assets/Korvin/Resources/GoogleSigninSetting.asset의 WebClientId필드에 기입해주세요."));
    }
    std::string failure;
    bool awaitingPlayer = false;
    try {
        AuthKLog::Debug("Try Google Signin on Device....");
        Sdk::GoogleSignIn& sdk = Sdk::GoogleSignIn::Instance();
        if (!sdk.Configuration) sdk.Configuration = Sdk::GoogleSignInConfiguration{webClientId};
        sdk.Configuration->UseGameSignIn = false;
        sdk.Configuration->RequestIdToken = true;
        sdk.EnableDebugLogging(!KorvinConfig::Env::IsProduction);

        const CompletionSource<Sdk::GoogleSignInUser> signIn = sdk.SignIn();
        awaitingPlayer = true;
        const Sdk::GoogleSignInUser user = co_await signIn.Wait(token);
        awaitingPlayer = false;

        // The app keeps no Google session on Android. The id token stays valid.
        if (CurrentRuntimePlatform() == RuntimePlatform::Android) sdk.SignOut();
        co_return {PlatformType(), user.UserId,
                   GoogleAuthCredentialFactory::Create(user.IdToken, webClientId)};
    } catch (const Sdk::SignInException& error) {
        failure = awaitingPlayer ? error.Message()
                                 : Format("GoogleSignIn.SignInException::Status: {0}, Message: {1}",
                                          static_cast<int>(error.Status), error.Message());
    } catch (const std::exception& error) {
        failure = error.what();
    }
    AuthKLog::Error(failure);
    co_return {PlatformType(), failure};
}

Task<bool> MobileGoogleAuthProvider::TryRevokeAuthenticateAsync(CancellationToken) {
    try {
        AuthKLog::Debug("Try Google sign-out on Device....");
        Sdk::GoogleSignIn::Instance().SignOut();
        co_return true;
    } catch (const std::exception& error) {
        AuthKLog::Warning(DescribeError(error));
        co_return false;
    }
}

Task<PlatformAuthenticateResult> MobileAppleAuthProvider::AuthenticateAsync(std::shared_ptr<IAuthExtraData>,
                                                                            CancellationToken token) {
    try {
        const AppleSignIn::AppleAuthResult apple =
            co_await AppleSignIn::KorvinAppleAuthManager::Instance().AuthenticateAsync(token);
        if (!apple.Ok()) co_return {PlatformType(), apple.ErrorMessage};
        co_return {PlatformType(), apple.UserId,
                   AppleAuthCredentialFactory::Create(apple.IdToken, apple.Audience)};
    } catch (const std::exception& error) {
        co_return {PlatformType(), error.what()};
    }
}

}  // namespace Korvin::Auth
