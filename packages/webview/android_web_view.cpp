/*
 * Drives one native Android web view through the plugin and brings its events back to the caller's
 * callbacks. Initialize must come first: it stores the callbacks and creates the view, and without
 * a view the other calls do nothing or return an empty answer. Events are not pushed:
 * EventFrameUpdate has to be called regularly, takes queued text messages from the view and passes
 * them to Dispatch. Margins are remembered as they were given, so that they can be worked out
 * again when the keyboard comes or goes.
 */
#include "packages/webview/android_web_view.h"

#include <algorithm>

#include "engine/core/encoding.h"
#include "engine/render/screen.h"
#include "packages/webview/korvin_web_view_exception.h"

namespace Korvin::WebView {

using Sdk::WebViewPlugin;
using Sdk::WebViewSwitch;

void AndroidWebView::Initialize(WebViewCallbacks callbacks, const IWebViewConfig* config) {
    // The base gets empty callbacks, and the real ones are stored in the next step.
    NativeWebViewBase::Initialize({}, config);
    Callbacks = std::move(callbacks);
    // Null for a missing configuration and for one of another type; both get the default settings.
    // Only an Android configuration with an empty host name is refused, and that happens before
    // the old view is dropped.
    const auto* given = dynamic_cast<const AndroidWebViewConfig*>(config);
    if (given && given->hostObjectName.empty()) {
        throw KorvinWebViewException("The configuration's host object name is empty.", "Initialize");
    }
    const AndroidWebViewConfig used = given ? *given : AndroidWebViewConfig();
    keyboardOverlay = used.keyboardOverlay;

    WebViewPlugin& plugin = WebViewPlugin::Instance();
    // The old view is released before its successor is created, so this driver never holds two at
    // once.
    webView.reset();
    visibility = disposed = false;
    plugin.ForceToFront = true;
    webView = plugin.CreateView(
        {used.hostObjectName, used.transparent, used.zoom, used.darkMode, used.userAgent, used.radius});
    // The height that BottomAboveKeyboard later compares with, to find how much of the frame the
    // keyboard takes.
    initialFrameHeight = plugin.VisibleFrameHeight();
}

// Empties the queue in one call. While the application is paused, messages are left in the view
// and handed on after the return.
void AndroidWebView::EventFrameUpdate() {
    if (paused) return;
    // A callback may dispose of the view.
    while (webView) {
        const std::optional<std::string> message = webView->NextMessage();
        if (!message) return;
        // Only the first colon splits, so a payload may hold more: "PageLoadFailed:a:b" gives the
        // kind "PageLoadFailed" and the payload "a:b". A message with no colon is dropped.
        if (const std::size_t colon = message->find(':'); colon != std::string::npos) {
            Dispatch(message->substr(0, colon), message->substr(colon + 1));
        }
    }
}

// Page messages and hooked addresses arrive URL-encoded and are decoded; the other payloads are
// passed on as they come. An unknown kind is ignored, and so is an event whose callback is not
// set.
void AndroidWebView::Dispatch(const std::string& kind, const std::string& payload) {
    // By value, since a callback may initialise the driver again.
    const auto call = [](auto callback, const std::string& text) {
        if (callback) callback(text);
    };
    if (kind == "PageMessage") return call(Callbacks.onMessage, UnEscapeURL(payload));
    if (kind == "PageLoadFailed") return call(Callbacks.onError, payload);
    if (kind == "PageHttpFailed") return call(Callbacks.onHttpError, payload);
    if (kind == "PageLoaded") return call(Callbacks.onLoaded, payload);
    if (kind == "PageStarted") return call(Callbacks.onStarted, payload);
    if (kind == "UrlHooked") return call(Callbacks.onHooked, UnEscapeURL(payload));
    if (kind == "KeyboardChanged") return KeyboardChanged(payload);
}

void AndroidWebView::SetMargins(int left, int top, int right, int bottom, bool relative) {
    if (!webView) return;
    // Stored before scaling, since KeyboardChanged passes them through this method again. Storing
    // the scaled values would scale them twice.
    margins = {left, top, right, bottom};
    marginRelative = relative;

    const Engine::Vec2 display =
        relative ? Engine::Vec2(WebViewPlugin::Instance().DisplayResolution()) : Engine::Screen::Size;
    // Converts from screen units to display pixels and drops the fraction. With a screen 1080 wide
    // on a display of 1440, a margin of 90 becomes 120.
    const auto across = [&](int value) {
        return static_cast<int>(value * display.x / Engine::Screen::Width);
    };
    const auto down = [&](int value) { return static_cast<int>(value * display.y / Engine::Screen::Height); };
    webView->SetMargins({across(left), down(top), across(right), BottomAboveKeyboard(down(bottom))});
}

// Raises the bottom margin just enough to clear the keyboard. With an initial height of 2000 and
// 1200 still visible, the keyboard takes 800: a margin of 100 becomes 800, while one of 900 stays.
// Outside full screen, or when the keyboard may cover the page, the margin is left alone.
int AndroidWebView::BottomAboveKeyboard(int bottom) const {
    const WebViewPlugin& plugin = WebViewPlugin::Instance();
    if (!keyboardUp || !plugin.IsFullScreen() || keyboardOverlay) return bottom;
    return std::max(bottom, initialFrameHeight - plugin.VisibleFrameHeight());
}

// The margins are set again when the keyboard is up or has just gone down; without the second case
// the page would keep the raised margin. Any text but "true" counts as down.
void AndroidWebView::KeyboardChanged(const std::string& stateText) {
    const bool wasUp = std::exchange(keyboardUp, stateText == "true");
    if (WebViewPlugin::Instance().IsFullScreen() && (wasUp || keyboardUp)) {
        SetMargins(margins.Left, margins.Top, margins.Right, margins.Bottom, marginRelative);
    }
}

// The flag is changed only together with a view, so a setting made before Initialize is neither
// applied nor remembered.
void AndroidWebView::Switch(WebViewSwitch which, bool& remembered, bool on) {
    if (!webView) return;
    remembered = on;
    webView->Set(which, on);
}

// Also sets the flag that stops EventFrameUpdate from handing on messages.
void AndroidWebView::EventApplicationPause(bool isPaused) {
    Switch(WebViewSwitch::AppPaused, paused, isPaused);
}

// Stops the view itself, unlike EventApplicationPause: the paused flag is untouched, so queued
// messages are still delivered.
void AndroidWebView::Pause() {
    if (webView) webView->Set(WebViewSwitch::Running, false);
}

void AndroidWebView::Resume() {
    if (webView) webView->Set(WebViewSwitch::Running, true);
}

bool AndroidWebView::IsWebViewAvailable() const {
    return WebViewPlugin::Instance().IsAvailable();
}

int AndroidWebView::Progress() const {
    return webView ? webView->Progress() : 0;
}

void AndroidWebView::SetVisibility(bool v) {
    Switch(WebViewSwitch::Visibility, visibility, v);
}

void AndroidWebView::SetScrollbarsVisibility(bool v) {
    Switch(WebViewSwitch::Scrollbars, scrollbarVisibility, v);
}

void AndroidWebView::SetInteractionEnabled(bool enabled) {
    if (webView) webView->Set(WebViewSwitch::Interaction, enabled);
}

void AndroidWebView::SetAlertDialogEnabled(bool enabled) {
    Switch(WebViewSwitch::AlertDialogs, alertDialogEnabled, enabled);
}

void AndroidWebView::SetScrollBounceEnabled(bool enabled) {
    Switch(WebViewSwitch::ScrollBounce, scrollBounceEnabled, enabled);
}

// False also means that there is no view to take the patterns.
bool AndroidWebView::SetURLPattern(const std::string& allowPattern, const std::string& denyPattern,
                                   const std::string& hookPattern) {
    return webView && webView->SetUrlPattern(allowPattern, denyPattern, hookPattern);
}

// An empty address is ignored, and the current page stays.
void AndroidWebView::LoadURL(const std::string& url) {
    if (webView && !url.empty()) webView->LoadUrl(url);
}

void AndroidWebView::LoadHTML(const std::string& html, const std::string& baseUrl) {
    if (webView && !html.empty()) webView->LoadHtml(html, baseUrl);
}

void AndroidWebView::EvaluateJS(const std::string& js) {
    if (webView) webView->EvaluateScript(js);
}

// The steps count through the view's history: -1 is one page back, 1 is one forward, and Reload
// uses 0 for the current page.
bool AndroidWebView::CanGoBack() {
    return webView && webView->CanGo(-1);
}

bool AndroidWebView::CanGoForward() {
    return webView && webView->CanGo(1);
}

void AndroidWebView::GoBack() {
    if (webView) webView->Go(-1);
}

void AndroidWebView::GoForward() {
    if (webView) webView->Go(1);
}

void AndroidWebView::Reload() {
    if (webView) webView->Go(0);
}

std::string AndroidWebView::UnEscapeURL(const std::string& message) {
    return Engine::UrlDecode(message);
}

void AndroidWebView::AddCustomHeader(const std::string& headerKey, const std::string& headerValue) {
    if (webView) webView->SetCustomHeader(headerKey, headerValue);
}

// An empty string is also the answer when there is no view, so it does not prove that the header
// is unset.
std::string AndroidWebView::GetCustomHeaderValue(const std::string& headerKey) {
    return webView ? webView->CustomHeader(headerKey) : std::string();
}

// Passing no value removes the header, which is different from setting it to an empty string.
void AndroidWebView::RemoveCustomHeader(const std::string& headerKey) {
    if (webView) webView->SetCustomHeader(headerKey, std::nullopt);
}

void AndroidWebView::ClearCustomHeader() {
    if (webView) webView->ClearCustomHeaders();
}

void AndroidWebView::ClearCookies() {
    if (webView) webView->ClearCookies();
}

void AndroidWebView::SaveCookies() {
    if (webView) webView->SaveCookies();
}

std::string AndroidWebView::GetCookies(const std::string& url) {
    return webView ? webView->Cookies(url) : std::string();
}

void AndroidWebView::SetBasicAuthInfo(const std::string& userName, const std::string& password) {
    if (webView) webView->SetBasicAuthInfo(userName, password);
}

void AndroidWebView::ClearCache(bool includeDiskFiles) {
    if (webView) webView->ClearCache(includeDiskFiles);
}

void AndroidWebView::SetTextZoom(int textZoom) {
    if (webView) webView->SetTextZoom(textZoom);
}

// Also ends the loop in EventFrameUpdate when a callback calls this, so messages still queued are
// not delivered. Initialize can create a new view afterwards.
void AndroidWebView::DisposeResources() {
    webView.reset();
}

}  // namespace Korvin::WebView
