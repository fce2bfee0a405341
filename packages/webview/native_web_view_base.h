// What KorvinWebView asks of a platform's driver, and the state that every driver shares.
#pragma once

#include <functional>
#include <string>

#include "engine/core/geometry.h"
#include "packages/webview/web_view_config.h"
#include "sdk/web_view/web_view_plugin.h"

namespace Korvin::WebView {

// The operations are pure, so a driver without a feature must still say what it answers, as
// WindowWebView does.
class NativeWebViewFunctions {
public:
    virtual ~NativeWebViewFunctions() = default;

    // Each number is the distance in pixels from that edge of the screen, which is how
    // SetBaseTransform and PlaceCentred work them out. Both pass false for `relative`.
    virtual void SetMargins(int left, int top, int right, int bottom, bool relative) = 0;
    virtual void SetVisibility(bool v) = 0;
    virtual void SetScrollbarsVisibility(bool v) = 0;
    virtual void SetInteractionEnabled(bool enabled) = 0;
    virtual void SetAlertDialogEnabled(bool enabled) = 0;
    virtual void SetScrollBounceEnabled(bool enabled) = 0;
    virtual bool SetURLPattern(const std::string& allowPattern, const std::string& denyPattern,
                               const std::string& hookPattern) = 0;
    virtual void LoadURL(const std::string& url) = 0;
    virtual void LoadHTML(const std::string& html, const std::string& baseUrl) = 0;
    virtual void EvaluateJS(const std::string& js) = 0;
    virtual bool CanGoBack() = 0;
    virtual bool CanGoForward() = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual void Reload() = 0;
    virtual std::string UnEscapeURL(const std::string& message) = 0;
    virtual void AddCustomHeader(const std::string& headerKey, const std::string& headerValue) = 0;
    virtual std::string GetCustomHeaderValue(const std::string& headerKey) = 0;
    virtual void RemoveCustomHeader(const std::string& headerKey) = 0;
    virtual void ClearCustomHeader() = 0;
    virtual void ClearCookies() = 0;
    virtual void SaveCookies() = 0;
    virtual std::string GetCookies(const std::string& url) = 0;
    virtual void SetBasicAuthInfo(const std::string& userName, const std::string& password) = 0;
    virtual void ClearCache(bool includeDiskFiles) = 0;
    virtual void SetTextZoom(int textZoom) = 0;
    // Call Dispose instead, which makes sure that this runs once.
    virtual void DisposeResources() = 0;
};

// The members share one type, so KorvinWebView::Forward can choose among them by member pointer.
// Each may be empty, so test it before calling.
struct WebViewCallbacks {
    std::function<void(const std::string&)> onMessage, onError, onHttpError, onLoaded, onStarted, onHooked;
};

// Adds remembered state and harmless defaults to the operations, so a driver overrides only the
// events it cares about.
class NativeWebViewBase : public NativeWebViewFunctions {
public:
    // The base's Initialize ignores the callbacks it is given, so a driver that reports anything
    // has to store them here itself. It is public because Forward calls through it.
    WebViewCallbacks Callbacks;

    // `config` may be null.
    virtual void Initialize(WebViewCallbacks callbacks, const IWebViewConfig* config);
    // The owner has to call this before letting the driver go, as KorvinWebView::OnDestroy does: a
    // base destructor could no longer reach the derived DisposeResources.
    void Dispose();

    virtual void EventApplicationFocus(bool focus) { hasFocus = focus; }
    virtual void EventApplicationPause(bool /*paused*/) {}
    virtual void EventFrameUpdate() {}
    virtual void Pause() {}
    virtual void Resume() {}
    virtual void SendMouseEvent(int /*x*/, int /*y*/, float /*axis*/, int /*mouseState*/) {}
    virtual void SendKeyEvent(int /*x*/, int /*y*/, const std::string& /*keyChars*/, int /*keyCode*/,
                              int /*keyState*/) {}

    bool GetVisibility() const { return visibility; }
    bool GetScrollbarVisibility() const { return scrollbarVisibility; }
    bool GetAlertDialogEnabled() const { return alertDialogEnabled; }
    virtual bool GetScrollBounceEnabled() const { return scrollBounceEnabled; }
    // Answers true for a driver that does not track its keyboard; AndroidWebView does and
    // overrides it.
    virtual bool IsKeyboardVisible() const { return true; }
    virtual bool IsWebViewAvailable() const { return true; }
    // The -1 stands for a driver that cannot tell its progress.
    virtual int Progress() const { return -1; }

    // `center` is measured from the middle of the screen, and `scale` is the view's size.
    void PlaceCentred(Engine::Vec2 center, Engine::Vec2 scale);
    // Returns a copy, so Repaint can hold the values while SetMargins stores new ones.
    Sdk::WebViewMargins GetMargins() const { return margins; }

protected:
    // The getters report these remembered values and do not ask the native view, so a driver has
    // to update them in its setters.
    bool visibility = false, scrollbarVisibility = false;
    // Both are false until Initialize turns them on.
    bool alertDialogEnabled = false, scrollBounceEnabled = false;
    Sdk::WebViewMargins margins;
    bool marginRelative = false;
    bool hasFocus = true;
    bool disposed = false;
};

}  // namespace Korvin::WebView
