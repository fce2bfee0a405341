/*
 * Runs a sign-in through a web view: a local server hands out the login page while it loads, and
 * the redirect page's "complete" or "error" command brings the outcome. Page events raise onLoaded
 * for PrepareAuthenticateAsync, while commands and the closing of the view raise
 * onFinishAuthenticate for AuthenticateAsync. The loading and authenticating flags let one run of
 * each task go at a time, and Finally clears them when the run ends.
 */
#include "packages/apple-signin/apple_signin_web_view.h"

#include "engine/core/completion_source.h"
#include "engine/core/waits.h"
#include "engine/net/uri.h"
#include "packages/apple-signin/apple_sign_in_klog.h"

namespace Korvin::AppleSignIn {

using namespace Engine;
using WebView::KorvinWebView;

// The view must have its handler and commands before the preload, which may load the page at once.
// The login page's text is fixed here from the settings.
AppleSigninWebView::AppleSigninWebView(KorvinWebView& webView, const AppleSigninSetting& setting,
                                       LoadingIndicator& loadingIndicator)
    : webView(webView),
      setting(setting),
      loadingIndicator(loadingIndicator),
      localServer(LoginWebPage(setting.ClientId(), setting.RedirectUri(), setting.LibraryUri()).HtmlContent) {
    InitializeWebView();
    HandlePreloadStrategy(setting._webViewPreloadStrategy, true);
}

void AppleSigninWebView::InitializeWebView() {
    webView.SetReferenceResolution({setting._webViewBaseResolutionX, setting._webViewBaseResolutionY});
    RectTransform::Of(*webView.WebViewArea)
        .SetSize({setting._webViewScaleWidth, setting._webViewScaleHeight});
    webView.InitWebView(WebView::WebViewConfigFactory::Create(), this);
    for (const std::string key : {"complete", "error"}) {
        webView.SetCommandMethod(key, [this, key](const KorvinWebView::Parameters& message) {
            if (ShowsRedirectPage()) return ReceiveAuthResult(message);
            AppleSignInKLog::Warning("Ignored \"" + key +
                                     "\" from a page that is not the redirect address's.");
        });
    }
}

// Any page that the view is led to can send commands, but only this one may say who signed in.
bool AppleSigninWebView::ShowsRedirectPage() const {
    // Only the origins are compared, so another path on the redirect address's host still counts.
    // If either address cannot be parsed, the answer is no.
    const auto shown = Uri::TryParseAbsolute(webView.LastStartedUrl());
    const auto redirect = Uri::TryParseAbsolute(setting.RedirectUri());
    return shown && redirect && shown->Origin() == redirect->Origin();
}

void AppleSigninWebView::HandlePreloadStrategy(WebViewPreloadStrategy strategy, bool isFirstPreload) {
    if (strategy == WebViewPreloadStrategy::DisablePreload) return;
    // The constructor passes true and CloseWebViewEvent false, so PreloadOnce loads in the first
    // case only.
    if (strategy == WebViewPreloadStrategy::AlwaysPreload || isFirstPreload)
        webView.Run(PrepareAuthenticateAsync());
}

Task<bool> AppleSigninWebView::PrepareAuthenticateAsync(CancellationToken token) {
    if (loading) {
        AppleSignInKLog::Debug("AppleSigninWebView.PrepareAuthenticateAsync::Already on process");
        co_return false;
    }
    loading = true;
    // Created after the check above, so that a refused second call does not stop the first one's
    // server.
    const Subscription ending = Finally(&AppleSigninWebView::EndLoading);
    localServer.StartServer();
    const CompletionSource<bool> outcome;
    // Listens before LoadURL, so that an early report is not missed.
    const Subscription listening =
        onLoaded.Subscribe([outcome](bool success) { outcome.TrySetResult(success); });
    webView.LoadURL(localServer.LocalServerUri());

    // The caller's token and the time limit end the wait alike, as a cancellation that becomes
    // false below.
    CancellationTokenSource patience = CancellationTokenSource::CreateLinked({token});
    patience.CancelAfter(setting._pageLoadTimeoutSeconds);
    try {
        loaded = co_await outcome.Wait(patience.Token());
        webView.SetBaseTransform(nullptr);
        co_return loaded;
    } catch (const OperationCanceledException& error) {
        AppleSignInKLog::Verbose("AppleSigninWebView.PrepareAuthenticateAsync:: The operation is canceled. " +
                                 error.Message());
        co_return false;
    }
}

void AppleSigninWebView::EndLoading() {
    localServer.StopServer();
    loading = false;
}

Task<> AppleSigninWebView::WaitForLoadingToFinish(CancellationToken token) {
    return WaitUntil([this] { return !loading; }, std::move(token));
}

Task<AppleAuthResult> AppleSigninWebView::AuthenticateAsync(CancellationToken token) {
    const std::string tag = "AppleSigninWebView.AuthenticateAsync:: ";
    if (authenticating) co_return AppleAuthResult(tag + "Already on process");
    authenticating = true;
    // Locals are destroyed in reverse order, so the listener below is gone before this step closes
    // the view, and that closing does not count as this sign-in's result.
    const Subscription ending = Finally(&AppleSigninWebView::EndAuthenticating);
    const CompletionSource<AppleAuthResult> outcome;
    const Subscription listening = onFinishAuthenticate.Subscribe(
        [outcome](const AppleAuthResult& result) { outcome.TrySetResult(result); });
    try {
        if (loading || !loaded) loadingIndicator.Show();
        // A preload under way is awaited rather than repeated; if it fails, one more load is tried
        // here before giving up.
        co_await WaitForLoadingToFinish(token);
        if (!loaded) co_await PrepareAuthenticateAsync(token);
        if (!loaded) co_return AppleAuthResult(tag + "could not be loaded");

        token.ThrowIfCancellationRequested();
        loadingIndicator.Hide();
        webView.OpenWebView();
        co_return co_await outcome.Wait(token);
    } catch (const OperationCanceledException& error) {
        co_return AppleAuthResult(tag + "The operation is canceled. " + error.Message());
    }
}

void AppleSigninWebView::EndAuthenticating() {
    loadingIndicator.Hide();
    if (visible) webView.CloseWebView();
    authenticating = false;
}

void AppleSigninWebView::ReceiveAuthResult(const KorvinWebView::Parameters& message) {
    const auto member = [&](const char* key) {
        return message.contains(key) ? message.at(key) : std::string();
    };
    const std::string user = member("user"), idToken = member("id_token"), code = member("code");
    // The contents decide, not the command's name: a missing or empty member makes it a failure.
    const bool complete = !user.empty() && !idToken.empty() && !code.empty();
    onFinishAuthenticate.Raise(complete ? AppleAuthResult(user, idToken, code)
                                        : AppleAuthResult("failed authentication"));
}

void AppleSigninWebView::CloseWebViewEvent() {
    AppleSignInKLog::Debug("AppleSigninWebView.CloseWebViewEvent");
    // Cleared before the result goes out: EndAuthenticating then has no view to close, and the
    // next sign-in loads the page again.
    loaded = visible = false;
    onFinishAuthenticate.Raise(AppleAuthResult("webview closed before logged-in"));
    HandlePreloadStrategy(setting._webViewPreloadStrategy, false);
}

Subscription AppleSigninWebView::Finally(void (AppleSigninWebView::*step)()) {
    // The handle makes the step do nothing once the view object is gone.
    return Subscription([self = Handle<AppleSigninWebView>(*this), step] {
        if (self) (self.Get()->*step)();
    });
}

}  // namespace Korvin::AppleSignIn
