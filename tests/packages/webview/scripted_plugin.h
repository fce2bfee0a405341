// A web view plug-in whose events the test queues by hand.
#pragma once

#include <deque>

#include "sdk/web_view/web_view_stand_in.h"

namespace Testing {

// Events go in through Messages as "Kind:payload" texts; what is asked of the view comes out in
// Loads and Margins.
class ScriptedPlugin final : public Sdk::WebViewPlugin {
public:
    static ScriptedPlugin& Install() {
        WebViewPlugin::Install(std::make_unique<ScriptedPlugin>());
        return static_cast<ScriptedPlugin&>(Instance());
    }

    // One queue serves all views of this plug-in: a message goes to whichever view asks first.
    std::deque<std::string> Messages;
    std::vector<std::string> Loads;
    Sdk::WebViewMargins Margins;
    // Raised by View's constructor and lowered by its destructor, so 0 means that every view was
    // released.
    int LiveViews = 0;
    int FrameHeight = 1800;

    bool IsAvailable() const override { return true; }
    std::unique_ptr<Sdk::NativeWebView> CreateView(const Sdk::WebViewSettings&) override {
        return std::make_unique<View>(*this);
    }
    bool IsFullScreen() const override { return true; }
    Engine::Vec2Int DisplayResolution() const override { return {720, 1440}; }
    int VisibleFrameHeight() const override { return FrameHeight; }

private:
    struct View final : Sdk::WebViewStandIn {
        explicit View(ScriptedPlugin& plugin) : WebViewStandIn(""), Plugin(plugin) { ++Plugin.LiveViews; }
        ~View() override { --Plugin.LiveViews; }

        std::optional<std::string> NextMessage() override {
            if (Plugin.Messages.empty()) return std::nullopt;
            // Copied before pop_front, which destroys the front element.
            const std::string message = Plugin.Messages.front();
            Plugin.Messages.pop_front();
            return message;
        }
        void SetMargins(Sdk::WebViewMargins margins) override { Plugin.Margins = margins; }
        void LoadUrl(const std::string& url) override { Plugin.Loads.push_back(url); }

        // The plug-in must outlive its views, since even their destructor writes to it.
        ScriptedPlugin& Plugin;
    };
};

}  // namespace Testing
