// The driver for Windows, which has no web view: it accepts everything and shows nothing.
#pragma once

#include "packages/webview/native_web_view_base.h"

namespace Korvin::WebView {

// Lets callers run unchanged on Windows, since Driver() finds an object and does not throw.
// Initialize is not overridden, so the callbacks are dropped and no load result ever comes:
// LoadUrlAsync waits out its time and answers false.
class WindowWebView final : public NativeWebViewBase {
public:
    // Nothing is stored, so GetMargins keeps its initial value whatever is passed here.
    void SetMargins(int, int, int, int, bool) override {}
    // GetVisibility likewise stays false, even after OpenWebView.
    void SetVisibility(bool) override {}
    void SetScrollbarsVisibility(bool) override {}
    void SetInteractionEnabled(bool) override {}
    void SetAlertDialogEnabled(bool) override {}
    void SetScrollBounceEnabled(bool) override {}
    bool SetURLPattern(const std::string&, const std::string&, const std::string&) override { return true; }
    void LoadURL(const std::string&) override {}
    void LoadHTML(const std::string&, const std::string&) override {}
    void EvaluateJS(const std::string&) override {}
    // True although there is no history, and GoBack then does nothing.
    bool CanGoBack() override { return true; }
    bool CanGoForward() override { return true; }
    void GoBack() override {}
    void GoForward() override {}
    void Reload() override {}
    // Drops the text, so a message passed through here comes out empty.
    std::string UnEscapeURL(const std::string&) override { return {}; }
    void AddCustomHeader(const std::string&, const std::string&) override {}
    std::string GetCustomHeaderValue(const std::string&) override { return {}; }
    void RemoveCustomHeader(const std::string&) override {}
    void ClearCustomHeader() override {}
    void ClearCookies() override {}
    void SaveCookies() override {}
    std::string GetCookies(const std::string&) override { return {}; }
    void SetBasicAuthInfo(const std::string&, const std::string&) override {}
    void ClearCache(bool) override {}
    void SetTextZoom(int) override {}
    void DisposeResources() override {}
};

}  // namespace Korvin::WebView
