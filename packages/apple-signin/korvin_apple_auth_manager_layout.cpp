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
    Node& spinner = AddRect(node, "spinner").GetNode();
    constexpr int BeadCount = 8;
    for (int bead = 0; bead < BeadCount; ++bead) {
        const Vec2 place = Affine::From({0, 0}, -360.f * bead / BeadCount, Vec2(1)).Point({0, 90});
        RectTransform& plate = Sdk::AddPlate(spinner, "bead", Sdk::Palette::Blue).Place(place, {90, 90});
        plate.GetNode().SetLocalScale(0.3f + 0.05f * bead);
    }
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
