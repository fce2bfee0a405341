#include "engine/scene/resources.h"
#include "packages/apple-signin/korvin_apple_auth_manager.h"
#include "packages/apple-signin/loading_indicator.h"
#include "packages/webview/korvin_web_view.h"
#include "sdk/widgets/modal.h"
#include "sdk/widgets/widgets.h"

namespace Korvin::AppleSignIn {

using namespace Engine;

namespace {

LoadingIndicator& AddLoadingIndicator(Node& parent) {
    Node& node = parent.AddChild("loadingIndicator");
    node.SetActive(false);
    Sdk::AddFrontCanvas(node);
    node.Add<Sdk::Modal>();
    AddFill(node, "shade", Sdk::Palette::Shade);
    Node& spinner = Sdk::AddPlate(node, "spinner", Sdk::Palette::Blue).Place({0, 0}, {140, 140}).GetNode();
    return node.Add<NormalLoadingIndicator>(spinner);
}

}  // namespace

void RegisterTemplates() {
    Resources::Register(KorvinAppleAuthManager::TemplatePath, [](Node& root) {
        auto& webView = WebView::KorvinWebView::AddTo(root, "AppleSignIn");
        root.Add<KorvinAppleAuthManager>(webView, AddLoadingIndicator(root));
    });
}

}  // namespace Korvin::AppleSignIn
