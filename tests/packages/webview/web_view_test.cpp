/*
 * Tests the web view at two levels, KorvinWebView on a node and AndroidWebView by itself, both
 * over a ScriptedPlugin. Queued texts are taken up as frames run and end as command callbacks,
 * load results or log lines, while URLs and margins travel the other way into the plug-in's
 * fields. A test of KorvinWebView sets any platform it needs before Init, which picks the driver.
 */
#include "engine/core/encoding.h"
#include "engine/scene/frame_loop.h"
#include "packages/configuration/runtime_platform.h"
#include "packages/webview/android_web_view.h"
#include "packages/webview/korvin_web_view.h"
#include "packages/webview/web_view_klog.h"
#include "tests/packages/webview/scripted_plugin.h"
#include "tests/support/accounts/accounts_test.h"

namespace Korvin::WebView {
namespace {

using namespace Engine;
using namespace Testing;
using Sdk::WebViewMargins;
using testing::HasSubstr;

class WebViewTest : public EngineTest {
protected:
    void Init() { view.InitWebView(WebViewConfigFactory::Create(), nullptr); }

    ScriptedPlugin& plugin = ScriptedPlugin::Install();
    KorvinWebView& view = KorvinWebView::AddTo(Node::Create("screen"), "view");
};

TEST_F(WebViewTest, CommandsGetThroughAmongMalformedMessages) {
    WebViewKLog::SetLogLevel(LogLevel::All);
    Init();
    KorvinWebView::Parameters received;
    EXPECT_TRUE(view.SetCommandMethod("complete", [&](const auto& parameters) { received = parameters; }));
    // The view keeps closeWindow for itself: the message of that type below hides the area without
    // a handler from here.
    EXPECT_FALSE(view.SetCommandMethod("closeWindow", nullptr));
    view.OpenWebView();

    // While paused, the queue may not be acted on; received stays empty until the pause is lifted.
    FrameLoop::PauseChanged().Raise(true);
    plugin.Messages = {"no colon", "Other:kind", "PageStarted:https://a.example/b?code=secret"};
    // The word secret is planted in broken and sound messages alike, so that the log check below
    // catches a payload logged on either path. The sound complete stands before closeWindow, and
    // so is delivered before the view closes.
    for (const char* text :
         {"{secret", "[]", R"({"value":{}})", R"({"type":"complete","value":"secret"})",
          R"({"type":"unheard","value":{}})", R"({"type":"complete","value":{"a":"secret","n":2}})",
          R"({"type":"closeWindow","value":{}})"}) {
        plugin.Messages.push_back("PageMessage:" + UrlEncode(text));
    }
    RunFrames(2);
    EXPECT_TRUE(received.empty());

    FrameLoop::PauseChanged().Raise(false);
    RunFrames();
    // Values arrive as text: the number 2 becomes "2".
    EXPECT_EQ(received, (KorvinWebView::Parameters{{"a", "secret"}, {"n", "2"}}));
    EXPECT_FALSE(view.WebViewArea->ActiveSelf());
    EXPECT_THAT(log.Text(), HasSubstr("command key : unheard is not found."));
    EXPECT_THAT(log.Text(), testing::Not(HasSubstr("secret")));
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(WebViewTest, LoadingCoversTheAreaAndEndsOneWayOrAnother) {
    Init();
    // On a screen of 1080 by 2160 this leaves 1080 - 100 - 880 = 100 on the right and 2160 - 200 -
    // 1500 = 460 on top.
    RectTransform::Of(*view.WebViewArea).Place(Alignment::BottomLeft, {100, 200}, {880, 1500});
    // Both addresses are refused before they reach the plug-in, as Loads holds a single entry
    // further down.
    EXPECT_THROW(view.LoadURL(" "), KorvinWebViewException);
    EXPECT_THROW(view.LoadURL("/relative"), FormatException);

    // No event is queued, so the load must give up by itself within the 5.1 allowed here. The
    // address is trimmed and gains its root slash.
    EXPECT_FALSE(Await(view.LoadUrlAsync(" https://a.example "), 5.1));
    EXPECT_EQ(plugin.Loads, std::vector<std::string>{"https://a.example/"});
    EXPECT_EQ(plugin.Margins, (WebViewMargins{100, 460, 100, 200}));
    plugin.Messages = {"PageLoaded:https://a.example/"};
    EXPECT_TRUE(Await(view.LoadUrlAsync("https://a.example")));
    plugin.Messages = {"PageHttpFailed:404", "PageLoaded:https://a.example/"};
    EXPECT_FALSE(Await(view.LoadUrlAsync("https://a.example")));
}

TEST_F(WebViewTest, TheNativeViewIsReleased) {
    Init();
    Init();
    // The second Init has to release the first native view, or the count would be 2.
    EXPECT_EQ(plugin.LiveViews, 1);
    view.GetNode().Destroy();
    RunFrames();
    EXPECT_EQ(plugin.LiveViews, 0);
}

TEST_F(WebViewTest, APlatformWithoutADriverSaysSo) {
    for (const RuntimePlatform platform : {RuntimePlatform::LinuxPlayer, RuntimePlatform::IPhonePlayer}) {
        RuntimePlatformSetting::Required().Platform = platform;
        EXPECT_THAT([&] { Init(); },
                    testing::ThrowsMessage<KorvinWebViewException>(HasSubstr("not initialized")));
    }
    // Here Init succeeds, but without a view from this plug-in.
    RuntimePlatformSetting::Required().Platform = RuntimePlatform::WindowsPlayer;
    Init();
    EXPECT_EQ(plugin.LiveViews, 0);
}

TEST_F(WebViewTest, TheAndroidDriverScalesMarginsAndAvoidsTheKeyboard) {
    AndroidWebViewConfig config;
    config.hostObjectName = "view";
    config.keyboardOverlay = false;
    AndroidWebView driver;
    driver.Initialize({}, &config);
    driver.SetVisibility(true);
    driver.SetScrollbarsVisibility(true);
    EXPECT_TRUE(driver.GetVisibility() && driver.GetScrollbarVisibility());

    // Half the spare room is (1080 - 880) / 2 = 100 across and (2160 - 1500) / 2 = 330 down. The
    // offset {10, 20} moves the view right and up, giving 110 and 90, 310 and 350.
    driver.PlaceCentred({10, 20}, {880, 1500});
    EXPECT_EQ(plugin.Margins, (WebViewMargins{110, 310, 90, 350}));
    // Scaled from the 1080 wide screen to the 720 wide display: 108 becomes 72 and 150 becomes
    // 100.
    driver.SetMargins(108, 0, 0, 150, true);
    EXPECT_EQ(plugin.Margins, (WebViewMargins{72, 0, 0, 100}));
    // The visible frame shrinks from 1800 to 1000, and the bottom margin grows from 100 to that
    // loss of 800 without another SetMargins.
    plugin.FrameHeight = 1000;
    plugin.Messages = {"KeyboardChanged:true"};
    driver.EventFrameUpdate();
    EXPECT_EQ(plugin.Margins.Bottom, 800);
}

}  // namespace
}  // namespace Korvin::WebView
