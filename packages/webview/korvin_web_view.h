// Shows a web page over a rectangle of the interface, and takes commands from that page: JSON messages of the
// form {"type": key, "value": {...}}. Its node owns it, and it owns the platform's driver.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"
#include "packages/webview/korvin_web_view_exception.h"
#include "packages/webview/native_web_view_base.h"

namespace Korvin::WebView {

class IWebViewEventHandler {
public:
    virtual void LoadStartEvent() = 0;
    virtual void LoadedEvent() = 0;
    virtual void OpenWebViewEvent() = 0;
    virtual void CloseWebViewEvent() = 0;
    virtual void LoadWebResourceErrorEvent(const std::string& message) = 0;
    virtual void HttpErrorEvent(const std::string& message) = 0;

protected:
    ~IWebViewEventHandler() = default;
};

// The operations that need a native view throw KorvinWebViewException on a platform without one.
class KorvinWebView final : public Engine::Component {
public:
    using Parameters = std::map<std::string, std::string>;
    using Command = std::function<void(const Parameters&)>;

    static constexpr int defaultExpiredMilliseconds = 5000;

    // Adds a closed web view with its canvas, background and area.
    static KorvinWebView& AddTo(Engine::Node& parent, std::string name);

    // Stretches the area over the whole canvas.
    bool FullScreenMode = false;
    Engine::Node* WebViewArea = nullptr;

    // Drops every command but the built-in "closeWindow". The handler, which may be null, must outlive this
    // component's last frame.
    bool InitWebView(std::unique_ptr<IWebViewConfig> webViewConfig, IWebViewEventHandler* eventHandler);
    // False when the key is taken.
    bool SetCommandMethod(const std::string& key, Command handler);

    void OpenWebView();
    void CloseWebView();
    void OnClickBackground();
    void LoadURL(const std::string& url);
    // False when the page fails or the time runs out.
    Engine::Task<bool> LoadUrlAsync(std::string url, int expiredMilliseconds = defaultExpiredMilliseconds);
    void EvaluateJS(const std::string& js);
    void ClearCache(bool includeDiskFiles);
    void SetScrollBounceEnabled(bool isEnabled);
    // The page that a command comes from.
    const std::string& LastStartedUrl() const { return lastStartedUrl; }

    // The area is laid out for a screen of this width, and scaled to the real one.
    void SetReferenceResolution(Engine::Vec2 resolution);
    // Makes the native view cover the rectangle; null stands for the one it covers already.
    void SetBaseTransform(Engine::RectTransform* rect);
    void Repaint();
    void SetPositionAndScale(int marginLeft, int marginTop, int marginRight, int marginBottom);
    static Engine::Rect GetAreaBounds(const Engine::RectTransform& rect) { return rect.WorldRect(); }

    // For a plug-in that calls back instead of being polled.
    void PageMessage(const std::string& message);
    void UrlHooked(const std::string& message);
    void PageLoadFailed(const std::string& error) { Forward(&WebViewCallbacks::onError, error); }
    void PageHttpFailed(const std::string& error) { Forward(&WebViewCallbacks::onHttpError, error); }
    void PageStarted(const std::string& url) { Forward(&WebViewCallbacks::onStarted, url); }
    void PageLoaded(const std::string& url) { Forward(&WebViewCallbacks::onLoaded, url); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateRequiredElement(const IWebViewConfig* webViewConfig);
    WebViewCallbacks MakeCallbacks();
    void RunCommand(const std::string& message);
    void Forward(decltype(&WebViewCallbacks::onMessage) callback, const std::string& text);
    NativeWebViewBase& Driver(const char* operation) const;

    Engine::Node* baseCanvas = nullptr;
    Engine::RectTransform* canvasScaler = nullptr;
    Engine::Node* background = nullptr;
    Engine::Handle<Engine::RectTransform> webViewAreaRect;
    std::unique_ptr<NativeWebViewBase> driver;
    IWebViewEventHandler* eventHandler = nullptr;
    std::map<std::string, Command> commands;
    std::string lastStartedUrl;
    Engine::Event<bool> onLoaded;
};

}  // namespace Korvin::WebView
