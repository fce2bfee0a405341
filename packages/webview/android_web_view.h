// Drives the Android plug-in's view, and turns the texts it queues into callbacks once a frame. Without a
// view (before Initialize, after Dispose) every operation does nothing and answers a neutral value.
#pragma once

#include <memory>

#include "packages/webview/native_web_view_base.h"

namespace Korvin::WebView {

// Each operation needs the plug-in's view, which exists only between Initialize and
// DisposeResources. KorvinWebView creates the object for an Android config and calls
// EventFrameUpdate from its own Update.
class AndroidWebView final : public NativeWebViewBase {
public:
    // May run again on the same driver, since KorvinWebView keeps its driver across InitWebView
    // calls. The config is freed when InitWebView returns, so copy what is needed later and do not
    // keep the pointer.
    void Initialize(WebViewCallbacks callbacks, const IWebViewConfig* config) override;
    void EventApplicationPause(bool paused) override;
    // The page's commands run inside this call, and one of them may close the view.
    void EventFrameUpdate() override;
    void Pause() override;
    void Resume() override;
    // Stays false even after the base's Initialize has set scrollBounceEnabled to true.
    bool GetScrollBounceEnabled() const override { return false; }
    // Follows the tracked keyboard state, where the base answers true.
    bool IsKeyboardVisible() const override { return keyboardUp; }
    bool IsWebViewAvailable() const override;
    int Progress() const override;

    void SetMargins(int left, int top, int right, int bottom, bool relative) override;
    void SetVisibility(bool v) override;
    void SetScrollbarsVisibility(bool v) override;
    void SetInteractionEnabled(bool enabled) override;
    void SetAlertDialogEnabled(bool enabled) override;
    void SetScrollBounceEnabled(bool enabled) override;
    bool SetURLPattern(const std::string& allowPattern, const std::string& denyPattern,
                       const std::string& hookPattern) override;
    void LoadURL(const std::string& url) override;
    void LoadHTML(const std::string& html, const std::string& baseUrl) override;
    void EvaluateJS(const std::string& js) override;
    bool CanGoBack() override;
    bool CanGoForward() override;
    void GoBack() override;
    void GoForward() override;
    void Reload() override;
    std::string UnEscapeURL(const std::string& message) override;
    void AddCustomHeader(const std::string& headerKey, const std::string& headerValue) override;
    std::string GetCustomHeaderValue(const std::string& headerKey) override;
    void RemoveCustomHeader(const std::string& headerKey) override;
    void ClearCustomHeader() override;
    void ClearCookies() override;
    void SaveCookies() override;
    std::string GetCookies(const std::string& url) override;
    void SetBasicAuthInfo(const std::string& userName, const std::string& password) override;
    void ClearCache(bool includeDiskFiles) override;
    void SetTextZoom(int textZoom) override;
    // Reached through Dispose, whose flag keeps it from running twice.
    void DisposeResources() override;

private:
    void Dispatch(const std::string& kind, const std::string& payload);
    void KeyboardChanged(const std::string& stateText);
    int BottomAboveKeyboard(int bottom) const;
    // Takes the remembered flag by reference, so one helper can serve several of the base's flags.
    void Switch(Sdk::WebViewSwitch which, bool& remembered, bool on);

    // Owned here alone, and null while there is no view.
    std::unique_ptr<Sdk::NativeWebView> webView;
    bool keyboardUp = false;
    int initialFrameHeight = 0;
    bool keyboardOverlay = false;
    bool paused = false;
};

}  // namespace Korvin::WebView
