// Sign in with Apple where there is no native plug-in: a page in the in-app web view starts the sign-in, and
// the redirect address's page hands the result back as a page command. KorvinAppleAuth owns it.
#pragma once

#include "packages/apple-signin/apple_auth_result.h"
#include "packages/apple-signin/apple_signin_setting.h"
#include "packages/apple-signin/loading_indicator.h"
#include "packages/apple-signin/login_web_page.h"
#include "packages/webview/korvin_web_view.h"

namespace Korvin::AppleSignIn {

class AppleSigninWebView final : public Engine::Object, private WebView::IWebViewEventHandler {
public:
    AppleSigninWebView(WebView::KorvinWebView& webView, const AppleSigninSetting& setting,
                       LoadingIndicator& loadingIndicator);

    bool IsLoading() const { return loading; }
    bool IsLoaded() const { return loaded; }

    // Loads the page. False when that fails, takes too long, or is under way already.
    Engine::Task<bool> PrepareAuthenticateAsync(Engine::CancellationToken token = {});
    Engine::Task<> WaitForLoadingToFinish(Engine::CancellationToken token = {});
    // Waits for the player without limit.
    Engine::Task<AppleAuthResult> AuthenticateAsync(Engine::CancellationToken token = {});
    void ReceiveAuthResult(const WebView::KorvinWebView::Parameters& message);
    void HandlePreloadStrategy(WebViewPreloadStrategy strategy, bool isFirstPreload);

private:
    void LoadStartEvent() override {}
    void LoadedEvent() override { onLoaded.Raise(true); }
    void OpenWebViewEvent() override { visible = true; }
    void CloseWebViewEvent() override;
    void LoadWebResourceErrorEvent(const std::string&) override { onLoaded.Raise(false); }
    void HttpErrorEvent(const std::string&) override { onLoaded.Raise(false); }

    void InitializeWebView();
    bool ShowsRedirectPage() const;
    void EndLoading();
    void EndAuthenticating();
    // Runs the step when a task ends, even when its owner ends it early.
    Engine::Subscription Finally(void (AppleSigninWebView::*step)());

    WebView::KorvinWebView& webView;
    const AppleSigninSetting& setting;
    LoadingIndicator& loadingIndicator;
    LocalServer localServer;
    bool loading = false, loaded = false, authenticating = false, visible = false;
    Engine::Event<bool> onLoaded;
    Engine::Event<const AppleAuthResult&> onFinishAuthenticate;
};

}  // namespace Korvin::AppleSignIn
