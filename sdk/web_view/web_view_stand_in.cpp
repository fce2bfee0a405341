#include "sdk/web_view/web_view_stand_in.h"

#include <boost/regex.hpp>

#include "engine/core/encoding.h"
#include "engine/core/json.h"
#include "engine/net/web_request.h"
#include "sdk/widgets/modal.h"

namespace Sdk {

using namespace Engine;

namespace {

// The text between the first `before` and the next `after`; empty when there is none.
std::string Between(const std::string& text, std::string_view before, std::string_view after) {
    const std::size_t found = text.find(before);
    if (found == std::string::npos) return {};
    const std::size_t begin = found + before.size();
    const std::size_t end = text.find(after, begin);
    return end == std::string::npos ? std::string() : text.substr(begin, end - begin);
}

bool Matches(const std::string& url, const std::string& pattern) {
    return !pattern.empty() && boost::regex_search(url, boost::regex(pattern));
}

TestAccountChoice Notice(std::string message) {
    return {{"Web page", std::move(message), {{"buttonCancel", "Close", Palette::Slate}}}};
}

Node* FindHost(const std::string& name) {
    for (Node* root : Node::TopLevel()) {
        if (root->IsDoomed()) continue;
        if (Node* host = root->Name == name ? root : root->Find(name)) return host;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> WebViewStandIn::NextMessage() {
    if (messages.empty()) return std::nullopt;
    std::string message = std::move(messages.front());
    messages.pop_front();
    return message;
}

void WebViewStandIn::SetMargins(WebViewMargins value) {
    if (std::exchange(margins, value) != value) Draw();
}

void WebViewStandIn::Set(WebViewSwitch which, bool on) {
    if (which == WebViewSwitch::Interaction) interactive = on;
    if (which == WebViewSwitch::Visibility && std::exchange(visible, on) != on) Draw();
}

void WebViewStandIn::LoadUrl(const std::string& url) {
    if (Matches(url, denyPattern) && !Matches(url, allowPattern)) return;
    if (Matches(url, hookPattern)) return messages.push_back("UrlHooked:" + UrlEncode(url));
    history.resize(++historyIndex);
    history.push_back(url);
    Begin(Fetch(url, std::nullopt));
}

void WebViewStandIn::LoadHtml(const std::string& html, const std::string& baseUrl) {
    messages.push_back("PageStarted:" + baseUrl);
    Begin(Open(baseUrl, html));
}

bool WebViewStandIn::CanGo(int steps) const {
    return historyIndex + steps >= 0 && historyIndex + steps < std::ssize(history);
}

void WebViewStandIn::Go(int steps) {
    if (!CanGo(steps)) return;
    historyIndex += steps;
    Begin(Fetch(history[historyIndex], std::nullopt));
}

bool WebViewStandIn::SetUrlPattern(const std::string& allow, const std::string& deny,
                                   const std::string& hook) {
    for (const std::string* pattern : {&allow, &deny, &hook}) {
        if (!pattern->empty() && boost::regex(*pattern, boost::regex::no_except).status() != 0) return false;
    }
    allowPattern = allow;
    denyPattern = deny;
    hookPattern = hook;
    return true;
}

void WebViewStandIn::SetCustomHeader(const std::string& key, std::optional<std::string> value) {
    if (value) {
        headers[key] = *value;
    } else {
        headers.erase(key);
    }
}

std::string WebViewStandIn::CustomHeader(const std::string& key) const {
    const auto found = headers.find(key);
    return found == headers.end() ? std::string() : found->second;
}

void WebViewStandIn::SetBasicAuthInfo(const std::string& userName, const std::string& password) {
    headers["Authorization"] = "Basic " + ToBase64(userName + ':' + password);
}

// A new load takes the place of the one under way.
void WebViewStandIn::Begin(Task<> load) {
    loading.StopAll();
    loading.Start(std::move(load));
}

Task<> WebViewStandIn::Fetch(std::string url, std::optional<std::string> postedJson) {
    messages.push_back("PageStarted:" + url);
    WebRequest request{.Method = postedJson ? "POST" : "GET", .Url = url, .Body = postedJson.value_or("")};
    if (postedJson) {
        request.Headers = {{"Content-Type", "application/json"}};
    } else {
        request.Headers = {headers.begin(), headers.end()};
    }
    const WebResponse response = co_await SendWebRequest(std::move(request));
    if (response.Status == 0) {
        Fail("PageLoadFailed:", response.Error);
    } else if (response.Status >= 400) {
        Fail("PageHttpFailed:", std::to_string(response.Status));
    } else {
        co_await Open(url, response.Body);
    }
}

Task<> WebViewStandIn::Open(std::string url, std::string html) {
    Page opened{Notice(Between(html, "<title>", "</title>")), Between(html, "clientId: \"", "\""),
                Between(html, "redirectURI: \"", "\"")};
    if (!opened.RedirectUri.empty()) {
        try {
            opened.Choice = co_await FetchTestAccounts(AppleIdentity);
        } catch (const Exception& error) {
            co_return Fail("PageLoadFailed:", error.Message());
        }
    }
    page = std::move(opened);
    Draw();
    messages.push_back("PageLoaded:" + url);

    const std::string message =
        Between(html, R"(<script id="message" type="application/json">)", "</script>");
    if (!message.empty()) messages.push_back("PageMessage:" + UrlEncode(message));
}

void WebViewStandIn::Fail(const char* kind, const std::string& reason) {
    page = {Notice("The page could not be loaded.")};
    Draw();
    messages.push_back(kind + reason);
}

void WebViewStandIn::Answer(std::size_t index) {
    if (!interactive) return;
    if (index >= page.Choice.UserIds.size()) {
        return messages.push_back("PageMessage:" + UrlEncode(R"({"type":"closeWindow","value":{}})"));
    }
    const Json form = {{"userId", page.Choice.UserIds[index]}, {"clientId", page.ClientId}};
    Begin(Fetch(page.RedirectUri, form.dump()));
}

void WebViewStandIn::Draw() {
    Erase();
    if (!visible) return;
    // The host's own background, around the margins, must still get its taps.
    Node* const host = FindHost(hostObjectName);
    drawing = Node::Build("WebView", host, [&](Node& root) {
        AddFrontCanvas(root);
        root.Add<Modal>(host);
        RectTransform& frame = AddPlate(root, "frame", Palette::Frame);
        frame.Stretch({static_cast<float>(margins.Left), static_cast<float>(margins.Bottom),
                       static_cast<float>(margins.Right), static_cast<float>(margins.Top)});
        if (page.Choice.Question.Answers.empty()) return;
        AddQuestion(frame.GetNode(), page.Choice.Question, [this](std::size_t index) { Answer(index); });
    });
}

void WebViewStandIn::Erase() {
    if (Node* const drawn = std::exchange(drawing, nullptr).Get()) {
        drawn->SetActive(false);
        drawn->Destroy();
    }
}

}  // namespace Sdk
