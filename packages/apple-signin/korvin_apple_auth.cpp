#include "packages/apple-signin/korvin_apple_auth.h"

#include "packages/apple-signin/apple_sign_in_klog.h"
#include "packages/configuration/runtime_platform.h"
#include "sdk/sign_in/apple_sign_in.h"

namespace Korvin::AppleSignIn {

KorvinAppleAuth::KorvinAppleAuth(WebView::KorvinWebView& webView, const AppleSigninSetting& setting,
                                 LoadingIndicator& loadingIndicator)
    : clientId(setting.ClientId()) {
    switch (CurrentRuntimePlatform()) {
        case RuntimePlatform::WindowsEditor:
            AppleSignInKLog::Warning("Could not support WindowEditor...");
            break;
        case RuntimePlatform::IPhonePlayer:
        case RuntimePlatform::OSXPlayer:
        case RuntimePlatform::OSXEditor: isNative = true; break;
        default: webFlow = std::make_unique<AppleSigninWebView>(webView, setting, loadingIndicator);
    }
}

Engine::Task<AppleAuthResult> KorvinAppleAuth::AuthenticateAsync(Engine::CancellationToken token) {
    if (webFlow) co_return co_await webFlow->AuthenticateAsync(token);
    if (!isNative) co_return AppleAuthResult("Could not support WindowEditor");

    Sdk::AppleLoginOutcome outcome = co_await Sdk::AppleSignIn::Instance().QuickLogin();
    if (outcome.Error) outcome = co_await Sdk::AppleSignIn::Instance().LoginWithAppleId(clientId);
    if (outcome.Error) co_return AppleAuthResult(std::to_string(static_cast<int>(*outcome.Error)));
    if (!outcome.Credential) co_return AppleAuthResult("null AppleIDCredential");
    const Sdk::AppleIdCredential& credential = *outcome.Credential;
    co_return AppleAuthResult(credential.User, credential.IdentityToken, credential.AuthorizationCode);
}

}  // namespace Korvin::AppleSignIn
