#include "sdk/web_view/web_view_plugin.h"

#include "engine/render/screen.h"
#include "sdk/web_view/web_view_stand_in.h"

namespace Sdk {
namespace {

// The game's screen is the whole display, and no keyboard ever covers it.
class WebViewPluginStandIn final : public WebViewPlugin {
public:
    bool IsAvailable() const override { return true; }
    std::unique_ptr<NativeWebView> CreateView(const WebViewSettings& settings) override {
        return std::make_unique<WebViewStandIn>(settings.HostObjectName);
    }
    bool IsFullScreen() const override { return true; }
    Engine::Vec2Int DisplayResolution() const override {
        return {Engine::Screen::Width, Engine::Screen::Height};
    }
    int VisibleFrameHeight() const override { return Engine::Screen::Height; }
};

}  // namespace

std::unique_ptr<WebViewPlugin> WebViewPlugin::CreateStandIn() {
    return std::make_unique<WebViewPluginStandIn>();
}

}  // namespace Sdk
