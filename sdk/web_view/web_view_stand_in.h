// A web view without an HTML engine. It fetches pages and reports their loading as the real one does. For a
// page that starts Apple's sign-in it draws a chooser of test accounts (the node "WebView"), posts the choice
// to the page's redirect address, and passes on that page's message.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/core/task_scope.h"
#include "engine/scene/node.h"
#include "sdk/sign_in/test_accounts.h"
#include "sdk/web_view/web_view_plugin.h"

namespace Sdk {

class WebViewStandIn : public NativeWebView {
public:
    explicit WebViewStandIn(std::string hostObjectName) : hostObjectName(std::move(hostObjectName)) {}
    ~WebViewStandIn() override { Erase(); }

    std::optional<std::string> NextMessage() override;

    void SetMargins(WebViewMargins value) override;
    void Set(WebViewSwitch which, bool on) override;

    void LoadUrl(const std::string& url) override;
    void LoadHtml(const std::string& html, const std::string& baseUrl) override;
    int Progress() const override { return loading.IsIdle() ? 100 : 0; }
    bool CanGo(int steps) const override;
    void Go(int steps) override;
    bool SetUrlPattern(const std::string& allow, const std::string& deny, const std::string& hook) override;

    void SetCustomHeader(const std::string& key, std::optional<std::string> value) override;
    std::string CustomHeader(const std::string& key) const override;
    void ClearCustomHeaders() override { headers.clear(); }
    void SetBasicAuthInfo(const std::string& userName, const std::string& password) override;

    // It shows no page text, runs no script, and keeps neither cookies nor a cache.
    void SetTextZoom(int) override {}
    void EvaluateScript(const std::string&) override {}
    std::string Cookies(const std::string&) const override { return {}; }
    void ClearCookies() override {}
    void SaveCookies() override {}
    void ClearCache(bool) override {}

private:
    struct Page {
        TestAccountChoice Choice;
        std::string ClientId, RedirectUri;
    };

    void Begin(Engine::Task<> load);
    Engine::Task<> Fetch(std::string url, std::optional<std::string> postedJson);
    Engine::Task<> Open(std::string url, std::string html);
    void Fail(const char* kind, const std::string& reason);
    void Answer(std::size_t index);
    void Draw();
    void Erase();

    std::string hostObjectName;
    std::deque<std::string> messages;
    std::map<std::string, std::string> headers;
    std::string allowPattern, denyPattern, hookPattern;
    std::vector<std::string> history;
    int historyIndex = -1;
    Page page;
    WebViewMargins margins;
    bool visible = false;
    bool interactive = true;
    Engine::Handle<Engine::Node> drawing;
    Engine::TaskScope loading;
};

}  // namespace Sdk
