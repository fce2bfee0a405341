/*
 * Builds the node tree of a closed web view: a front canvas with a shaded background, whose click
 * closes the view, and a scaled area that marks where the page goes. AddTo fills in the
 * component's pointers as it builds, and both parts stay inactive until OpenWebView. The native
 * driver comes later, with InitWebView.
 */
#include "packages/webview/korvin_web_view.h"
#include "sdk/widgets/widgets.h"

namespace Korvin::WebView {

using namespace Engine;

KorvinWebView& KorvinWebView::AddTo(Node& parent, std::string name) {
    const Node& built = Node::Build(std::move(name), &parent, [](Node& root) {
        auto& view = root.Add<KorvinWebView>();
        view.baseCanvas = &root.AddChild("baseCanvas");
        Sdk::AddFrontCanvas(*view.baseCanvas);

        view.background = &AddFill(*view.baseCanvas, "background", Sdk::Palette::Shade).GetNode();
        view.background->Add<Button>().OnClick.Add([&view] { view.OnClickBackground(); });
        view.background->SetActive(false);

        view.canvasScaler = &AddRect(*view.baseCanvas, "canvasScaler");
        Image& marker = AddFill(view.canvasScaler->GetNode(), "WebViewArea", Colors::White.WithAlpha(0.06f));
        marker.GetRect().Place({0, 0}, {980, 1740});
        view.WebViewArea = &marker.GetNode();
        view.WebViewArea->SetActive(false);
    });
    return *built.Get<KorvinWebView>();
}

}  // namespace Korvin::WebView
