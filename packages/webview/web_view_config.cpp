/*
 * Supplies each platform's default settings for the native view, and tells which platform is
 * running. The factory turns the running platform into a config, whose `os` value later decides
 * which driver KorvinWebView creates. The platform is asked for again on each call, and nothing is
 * cached.
 */
#include "packages/webview/web_view_config.h"

#include "packages/configuration/runtime_platform.h"
#include "packages/webview/web_view_klog.h"

namespace Korvin::WebView {

// Parameters and members share their names: inside the parentheses the parameter is meant, so the
// move empties the argument and not the member.
AndroidWebViewConfig::AndroidWebViewConfig(bool transparent, bool zoom, std::string userAgent, int darkMode,
                                           int radius, bool keyboardOverlay)
    : IWebViewConfig(OS::Android),
      transparent(transparent),
      zoom(zoom),
      userAgent(std::move(userAgent)),
      darkMode(darkMode),
      radius(radius),
      keyboardOverlay(keyboardOverlay) {}

iOSWebViewConfig::iOSWebViewConfig(bool transparent, bool zoom, std::string userAgent, int radius)
    : IWebViewConfig(OS::iOS),
      transparent(transparent),
      zoom(zoom),
      userAgent(std::move(userAgent)),
      radius(radius) {}

OSXWebViewConfig::OSXWebViewConfig(bool transparent, bool zoom, std::string userAgent, bool ownWindow)
    : IWebViewConfig(OS::MacOS),
      transparent(transparent),
      zoom(zoom),
      userAgent(std::move(userAgent)),
      ownWindow(ownWindow) {}

// Editor and player of one desktop system share a config. A null result leaves KorvinWebView
// without a driver, so InitWebView throws.
std::unique_ptr<IWebViewConfig> WebViewConfigFactory::Create() {
    switch (CurrentRuntimePlatform()) {
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::OSXPlayer: return std::make_unique<OSXWebViewConfig>();
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::WindowsPlayer:
            // Only a warning, since the config still leads to WindowWebView, and calls then do
            // nothing where they would otherwise throw.
            WebViewKLog::Warning("지원하지 않는 플랫폼입니다.");
            return std::make_unique<WindowWebViewConfig>();
        case RuntimePlatform::IPhonePlayer: return std::make_unique<iOSWebViewConfig>();
        case RuntimePlatform::Android: return std::make_unique<AndroidWebViewConfig>();
        default: return nullptr;
    }
}

bool ApplicationDefine::IsRuntimeAndroid() {
    return CurrentRuntimePlatform() == RuntimePlatform::Android;
}

bool ApplicationDefine::IsRuntimeIOS() {
    return CurrentRuntimePlatform() == RuntimePlatform::IPhonePlayer;
}

// False in the editors and the desktop players, since only the two mobile platforms count.
bool ApplicationDefine::IsRuntime() {
    return IsRuntimeAndroid() || IsRuntimeIOS();
}

}  // namespace Korvin::WebView
