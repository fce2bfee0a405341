// Chooses between the native plug-in and the web flow, by platform. KorvinAppleAuthManager owns it.
#pragma once

#include <memory>

#include "packages/apple-signin/apple_signin_web_view.h"

namespace Korvin::AppleSignIn {

class KorvinAppleAuth {
public:
    KorvinAppleAuth(WebView::KorvinWebView& webView, const AppleSigninSetting& setting,
                    LoadingIndicator& loadingIndicator);

    Engine::Task<AppleAuthResult> AuthenticateAsync(Engine::CancellationToken token = {});

private:
    std::string clientId;
    bool isNative = false;
    std::unique_ptr<AppleSigninWebView> webFlow;
};

}  // namespace Korvin::AppleSignIn
