/*
 * Joins three sides: the platform's driver, the commands that a page sends, and the game's event
 * handler. InitWebView picks the driver from the config and gives it callbacks; frame, pause and
 * focus events go down to the driver, and its reports come back through those callbacks. A page
 * message goes to RunCommand, which finds the command by the message's type, while load results go
 * to the log, to onLoaded and to the handler. Operations that fetch the driver through Driver()
 * throw when there is none, and the others skip the native part, so InitWebView has to come first.
 */
#include "packages/webview/korvin_web_view.h"

#include "engine/core/completion_source.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/net/uri.h"
#include "engine/render/screen.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/image.h"
#include "packages/configuration/korvin_config.h"
#include "packages/webview/android_web_view.h"
#include "packages/webview/web_view_klog.h"
#include "packages/webview/window_web_view.h"

namespace Korvin::WebView {

using namespace Engine;

namespace {

constexpr const char* NotInitialized =
    "Native WebView Instance was not initialized yet. Maybe current os not supported.";

// A query or a fragment may carry a token.
void LogUrl(const char* event, const std::string& url) {
    // Cuts at the first of the two marks, so "/shop?id=7#top" is logged as "/shop". With neither
    // mark the search gives npos, and substr keeps the whole text.
    WebViewKLog::Verbose(Format("{0}[{1}]", event, url.substr(0, url.find_first_of("?#"))));
}

// A parsed page message, with the parameters flattened to text.
struct Message {
    std::string Type;
    KorvinWebView::Parameters Value;
};

// Gives nullopt for text that is not JSON or lacks a string type or an object value, so a page
// cannot cause a throw with broken text. {"type":"buy","value":{"id":7,"tag":null,"opts":[1,2]}}
// yields type "buy" with id "7", tag "" and opts "[1,2]".
std::optional<Message> MakeMessage(const std::string& text) {
    Json json;
    try {
        json = ParseJson(text);
    } catch (const JsonException&) {
        return std::nullopt;
    }
    // The object test comes first, because a list or a number cannot be indexed by key.
    if (!json.is_object() || !json["type"].is_string() || !json["value"].is_object()) return std::nullopt;
    Message message{json["type"]};
    for (const auto& [key, value] : json["value"].items()) {
        // Strings are taken as they are, since dump would wrap them in quotes. Numbers, booleans,
        // lists and objects keep their JSON spelling.
        message.Value[key] = value.is_string() ? value.get<std::string>()
                             : value.is_null() ? ""
                                               : value.dump();
    }
    return message;
}

}  // namespace

// The subscriptions start before InitWebView has made a driver, so each event tests for one when
// it arrives.
void KorvinWebView::Awake() {
    FrameLoop::PauseChanged().Add(*this, [this](bool paused) {
        if (driver) driver->EventApplicationPause(paused);
    });
    FrameLoop::FocusChanged().Add(*this, [this](bool hasFocus) {
        if (driver) driver->EventApplicationFocus(hasFocus);
    });
}

void KorvinWebView::Update() {
    if (driver) driver->EventFrameUpdate();
}

// Frees the driver's native resources, while the driver object stays until the component goes.
// Callbacks that come later find a null handler and skip it.
void KorvinWebView::OnDestroy() {
    if (driver) driver->Dispose();
    eventHandler = nullptr;
}

// A second call keeps the driver and starts it anew with fresh commands and another handler.
// Without a usable driver the Driver() call throws, so a return is always true.
bool KorvinWebView::InitWebView(std::unique_ptr<IWebViewConfig> webViewConfig,
                                IWebViewEventHandler* handler) {
    if (!driver) {
        WebViewKLog::Verbose("InitWebView::Start create requirements");
        CreateRequiredElement(webViewConfig.get());
    }
    // Filled in before Initialize receives the config. The config dies with this call, so a driver
    // may not hold on to it.
    if (webViewConfig) webViewConfig->hostObjectName = GetNode().Name;
    commands.clear();
    lastStartedUrl.clear();
    eventHandler = handler;
    Driver("InitWebView").Initialize(MakeCallbacks(), webViewConfig.get());
    // Registered after the clear and before callers can add their own. As a taken key is refused,
    // "closeWindow" cannot be replaced from outside.
    SetCommandMethod("closeWindow", [this](const Parameters&) { CloseWebView(); });
    // Starts from the focused state, whatever the last focus event said. The driver is not null
    // here, or Driver() would have thrown above.
    driver->EventApplicationFocus(true);
    return true;
}

// Runs on InitWebView calls as long as there is no driver. WebViewArea must be set by then, as
// AddTo does.
void KorvinWebView::CreateRequiredElement(const IWebViewConfig* webViewConfig) {
    webViewAreaRect = RectTransform::Of(*WebViewArea);
    // The tinted image only marks the area during development, so production hides it.
    WebViewArea->Get<Image>()->SetEnabled(!KorvinConfig::Env::IsProduction);
    // FullScreenMode is read only here, so changing it once the driver exists has no effect.
    if (FullScreenMode) webViewAreaRect->Stretch();

    if (!webViewConfig) return;
    // A config for iOS or macOS matches neither test and leaves the driver null, as a null config
    // does.
    if (webViewConfig->os == OS::Android) driver = std::make_unique<AndroidWebView>();
    if (webViewConfig->os == OS::WindowOS) driver = std::make_unique<WindowWebView>();
}

// The callbacks capture this component, which owns the driver that holds them. They read
// eventHandler when they run, so a null handler is simply skipped.
WebViewCallbacks KorvinWebView::MakeCallbacks() {
    WebViewCallbacks callbacks;
    callbacks.onMessage = [this](const std::string& message) { RunCommand(message); };
    // Raising false on onLoaded is what ends a waiting LoadUrlAsync; the HTTP failure below does
    // the same.
    callbacks.onError = [this](const std::string& message) {
        WebViewKLog::Error("PageLoadFailed[" + message + "]");
        onLoaded.Raise(false);
        if (eventHandler) eventHandler->LoadWebResourceErrorEvent(message);
    };
    callbacks.onHttpError = [this](const std::string& message) {
        WebViewKLog::Error("PageHttpFailed[" + message + "]");
        onLoaded.Raise(false);
        if (eventHandler) eventHandler->HttpErrorEvent(message);
    };
    callbacks.onLoaded = [this](const std::string& url) {
        LogUrl("PageLoaded", url);
        onLoaded.Raise(true);
        if (eventHandler) eventHandler->LoadedEvent();
    };
    callbacks.onStarted = [this](const std::string& url) {
        LogUrl("PageStarted", url);
        // Stored before the handler is told, so that LoadStartEvent can already read the new page
        // from LastStartedUrl. Unlike the log, it keeps the query and the fragment.
        lastStartedUrl = url;
        if (eventHandler) eventHandler->LoadStartEvent();
    };
    callbacks.onHooked = [](const std::string& url) { LogUrl("UrlHooked", url); };
    return callbacks;
}

// The first handler for a key wins, since emplace leaves an existing entry alone. Only InitWebView
// empties the table.
bool KorvinWebView::SetCommandMethod(const std::string& key, Command handler) {
    if (commands.emplace(key, std::move(handler)).second) return true;
    WebViewKLog::Warning("SetCommandMethod::command key " + key + " is exist already.");
    return false;
}

// A message may hold an identity token, so the log gets only its type and its length.
void KorvinWebView::RunCommand(const std::string& text) {
    const std::optional<Message> message = MakeMessage(text);
    if (!message)
        return WebViewKLog::Warning(Format("Dropped a malformed page message of {0} bytes.", text.size()));
    WebViewKLog::Verbose(Format("PageMessage[{0}, {1} bytes]", message->Type, text.size()));

    const auto found = commands.find(message->Type);
    if (found == commands.end())
        return WebViewKLog::Warning("command key : " + message->Type + " is not found.");
    // A copy, because the command may call InitWebView, which clears the table and would destroy
    // the function while it runs.
    const Command command = found->second;
    command(message->Value);
}

// Without a driver the background and the area still appear and the handler is still told; only
// the warning shows that no page can follow.
void KorvinWebView::OpenWebView() {
    background->SetActive(true);
    if (driver) driver->SetVisibility(true);
    WebViewArea->SetActive(true);
    if (eventHandler) eventHandler->OpenWebViewEvent();
    if (!driver) WebViewKLog::Warning(NotInitialized);
}

void KorvinWebView::CloseWebView() {
    // Sent before the view is hidden: taking the focus from the page's input field lets the soft
    // keyboard close.
    EvaluateJS("if (document.activeElement) document.activeElement.blur();");
    if (driver) driver->SetVisibility(false);
    background->SetActive(false);
    WebViewArea->SetActive(false);
    if (eventHandler) eventHandler->CloseWebViewEvent();
    if (!driver) WebViewKLog::Warning(NotInitialized);
}

// The page hears of the click first, while it is still showing.
void KorvinWebView::OnClickBackground() {
    EvaluateJS("window.receiver.clickBackground()");
    CloseWebView();
}

void KorvinWebView::LoadURL(const std::string& url) {
    NativeWebViewBase& native = Driver("LoadURL");
    if (IsBlank(url)) throw WebViewKLog::Fatal(KorvinWebViewException("URL is empty.", "LoadURL"));
    native.LoadURL(Uri::ParseAbsolute(Trim(url)).ToString());
    // Null keeps the current rectangle, but works out the margins again from where it lies on the
    // screen now.
    SetBaseTransform(nullptr);
}

// The address is taken by value, since a coroutine may outlive what a reference points to. On a
// timeout only the waiting ends; the load itself is not stopped.
Task<bool> KorvinWebView::LoadUrlAsync(std::string url, int expiredMilliseconds) {
    Driver("LoadUrlAsync");
    CancellationTokenSource timeout;
    // Dividing by 1000.0 keeps fractions: 1500 milliseconds become 1.5 seconds, where whole
    // numbers would give 1.
    timeout.CancelAfter(expiredMilliseconds / 1000.0);
    LoadURL(url);
    const CompletionSource<bool> outcome;
    // The first outcome counts, and TrySetResult ignores later ones. The subscription is a local,
    // so it lasts as long as the wait.
    const Subscription listening =
        onLoaded.Subscribe([outcome](bool loaded) { outcome.TrySetResult(loaded); });
    try {
        co_return co_await outcome.Wait(timeout.Token());
    } catch (const OperationCanceledException& error) {
        WebViewKLog::Verbose("The operation is canceled. " + error.Message());
        co_return false;
    }
}

// Silent without a driver, which CloseWebView and OnClickBackground rely on.
void KorvinWebView::EvaluateJS(const std::string& js) {
    if (driver && !js.empty()) driver->EvaluateJS(js);
}

void KorvinWebView::ClearCache(bool includeDiskFiles) {
    if (driver) driver->ClearCache(includeDiskFiles);
}

void KorvinWebView::SetScrollBounceEnabled(bool isEnabled) {
    Driver("SetScrollBounceEnabled").SetScrollBounceEnabled(isEnabled);
}

// Only the width counts. On a 1080 by 2340 screen, a width of 540 gives a scale of 2 and a canvas
// of 540 by 1170, which covers the whole screen once scaled. A width of zero is refused, as it
// would divide by zero.
void KorvinWebView::SetReferenceResolution(Vec2 resolution) {
    if (resolution.x <= 0) throw ArgumentOutOfRangeException("resolution");
    const float scale = Screen::Size.x / resolution.x;
    canvasScaler->Place({0, 0}, Screen::Size / scale).GetNode().SetLocalScale(scale);
}

// Turns the rectangle into distances from the screen's edges, with y counted from the bottom. On a
// 1080 by 1920 screen, a rectangle from (100, 200) to (980, 1800) gives left 100, top 120, right
// 100 and bottom 200.
void KorvinWebView::SetBaseTransform(RectTransform* rect) {
    NativeWebViewBase& native = Driver("SetBaseTransform");
    if (rect) webViewAreaRect = rect;
    if (!webViewAreaRect) return;
    const Rect covered = webViewAreaRect->ScreenRect();
    const Vec2Int leftBottom(covered.Min), rightTop(Screen::Size - covered.Max);
    native.SetMargins(leftBottom.x, rightTop.y, rightTop.x, leftBottom.y, false);
}

// A known rectangle is measured afresh; without one the last margins are simply applied again.
void KorvinWebView::Repaint() {
    const Sdk::WebViewMargins margins = Driver("Repaint").GetMargins();
    if (webViewAreaRect) return SetBaseTransform(nullptr);
    SetPositionAndScale(margins.Left, margins.Top, margins.Right, margins.Bottom);
}

// The rectangle is not changed, so the next LoadURL or Repaint puts the margins back to its own.
void KorvinWebView::SetPositionAndScale(int marginLeft, int marginTop, int marginRight, int marginBottom) {
    Driver("SetPositionAndScale").SetMargins(marginLeft, marginTop, marginRight, marginBottom, false);
}

// The text arrives escaped, and has to be unescaped before RunCommand can parse it as JSON.
void KorvinWebView::PageMessage(const std::string& message) {
    if (driver) Forward(&WebViewCallbacks::onMessage, driver->UnEscapeURL(message));
}

void KorvinWebView::UrlHooked(const std::string& message) {
    if (driver) Forward(&WebViewCallbacks::onHooked, driver->UnEscapeURL(message));
}

// The member pointer says which callback to run, and an empty one is skipped. The function is
// copied first, so it survives a command that sets new callbacks through InitWebView.
void KorvinWebView::Forward(decltype(&WebViewCallbacks::onMessage) callback, const std::string& text) {
    if (!driver) return;
    if (const auto call = driver->Callbacks.*callback) call(text);
}

// Turns a missing driver into an exception that names the operation. The reference is valid as
// long as this component keeps its driver.
NativeWebViewBase& KorvinWebView::Driver(const char* operation) const {
    if (!driver) throw WebViewKLog::Fatal(KorvinWebViewException(NotInitialized, operation));
    return *driver;
}

}  // namespace Korvin::WebView
