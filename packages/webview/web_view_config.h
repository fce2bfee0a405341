// How the native view is set up on each platform.
#pragma once

#include <memory>
#include <string>

namespace Korvin::WebView {

enum class OS { MacOS, WindowOS, Android, iOS };

struct IWebViewConfig {
    explicit IWebViewConfig(OS os) : os(os) {}
    virtual ~IWebViewConfig() = default;

    OS os;
    // The scene object that hosts the view.
    std::string hostObjectName;
};

struct AndroidWebViewConfig : IWebViewConfig {
    explicit AndroidWebViewConfig(bool transparent = false, bool zoom = true, std::string userAgent = {},
                                  int darkMode = 1, int radius = 15, bool keyboardOverlay = true);

    bool transparent, zoom;
    // Empty for the platform's own.
    std::string userAgent;
    int darkMode, radius;
    // Whether the soft keyboard may cover the view.
    bool keyboardOverlay;
};

struct iOSWebViewConfig : IWebViewConfig {
    explicit iOSWebViewConfig(bool transparent = false, bool zoom = true, std::string userAgent = {},
                              int radius = 10);

    bool transparent, zoom;
    std::string userAgent;
    bool modernEngine = true;
    int contentMode = 0;
    bool linkPreview = true;
    int radius;
};

struct OSXWebViewConfig : IWebViewConfig {
    explicit OSXWebViewConfig(bool transparent = false, bool zoom = true, std::string userAgent = {},
                              bool ownWindow = false);

    bool transparent, zoom;
    std::string userAgent;
    int contentMode = 0;
    bool linkPreview = true;
    bool ownWindow;
};

struct WindowWebViewConfig : IWebViewConfig {
    WindowWebViewConfig() : IWebViewConfig(OS::WindowOS) {}
};

namespace WebViewConfigFactory {
// The running platform's defaults; null on a platform that has none.
std::unique_ptr<IWebViewConfig> Create();
}  // namespace WebViewConfigFactory

namespace ApplicationDefine {
inline constexpr bool IsAndroid = true, IsIOS = false;
inline constexpr bool IsOSXEditor = false, IsWinEditor = false, IsEditor = false;
bool IsRuntimeAndroid();
bool IsRuntimeIOS();
bool IsRuntime();
}  // namespace ApplicationDefine

}  // namespace Korvin::WebView
