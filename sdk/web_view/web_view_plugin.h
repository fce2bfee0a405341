// The Android web view plug-in, and what its driver needs to know about the window that hosts it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "sdk/replaceable.h"

namespace Sdk {

struct WebViewSettings {
    // The scene object on whose behalf the view is shown.
    std::string HostObjectName;
    bool Transparent = false;
    bool Zoom = true;
    int ForceDarkMode = 0;
    std::string UserAgent;
    int CornerRadius = 0;
};

// Pixels from the edges of the screen.
struct WebViewMargins {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    bool operator==(const WebViewMargins&) const = default;
};

enum class WebViewSwitch {
    Visibility,
    Scrollbars,
    Interaction,
    AlertDialogs,
    ScrollBounce,
    Running,
    AppPaused
};

// One view. It is gone when the object is.
class NativeWebView {
public:
    virtual ~NativeWebView() = default;

    // The oldest event, as "Kind:payload".
    virtual std::optional<std::string> NextMessage() = 0;

    virtual void SetMargins(WebViewMargins margins) = 0;
    virtual void Set(WebViewSwitch which, bool on) = 0;
    virtual void SetTextZoom(int percent) = 0;

    virtual void LoadUrl(const std::string& url) = 0;
    virtual void LoadHtml(const std::string& html, const std::string& baseUrl) = 0;
    virtual void EvaluateScript(const std::string& script) = 0;
    virtual int Progress() const = 0;
    // `steps` is negative for the pages behind, and 0 to load the present one again.
    virtual bool CanGo(int steps) const = 0;
    virtual void Go(int steps) = 0;
    // Regular expressions; an empty one is not used. False when one of them is malformed.
    virtual bool SetUrlPattern(const std::string& allow, const std::string& deny,
                               const std::string& hook) = 0;

    // No value removes the header.
    virtual void SetCustomHeader(const std::string& key, std::optional<std::string> value) = 0;
    virtual std::string CustomHeader(const std::string& key) const = 0;
    virtual void ClearCustomHeaders() = 0;
    virtual void SetBasicAuthInfo(const std::string& userName, const std::string& password) = 0;
    virtual std::string Cookies(const std::string& url) const = 0;
    virtual void ClearCookies() = 0;
    virtual void SaveCookies() = 0;
    virtual void ClearCache(bool includeDiskFiles) = 0;
};

class WebViewPlugin : public Replaceable<WebViewPlugin> {
public:
    static std::unique_ptr<WebViewPlugin> CreateStandIn();

    // Whether new views are brought in front of the game's own.
    bool ForceToFront = false;

    virtual bool IsAvailable() const = 0;
    virtual std::unique_ptr<NativeWebView> CreateView(const WebViewSettings& settings) = 0;

    virtual bool IsFullScreen() const = 0;
    virtual Engine::Vec2Int DisplayResolution() const = 0;
    // The height that the soft keyboard leaves.
    virtual int VisibleFrameHeight() const = 0;
};

}  // namespace Sdk
