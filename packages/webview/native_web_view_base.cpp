/*
 * Holds what drivers share: the default flags, a Dispose that works once, and the step from a
 * centred box to edge margins.
 */
#include "packages/webview/native_web_view_base.h"

#include <utility>

#include "engine/render/screen.h"

namespace Korvin::WebView {

void NativeWebViewBase::Initialize(WebViewCallbacks, const IWebViewConfig*) {
    alertDialogEnabled = scrollBounceEnabled = true;
}

void NativeWebViewBase::Dispose() {
    if (!std::exchange(disposed, true)) DisposeResources();
}

void NativeWebViewBase::PlaceCentred(Engine::Vec2 center, Engine::Vec2 scale) {
    // On a 1000 by 2000 screen, center (100, 0) and size (400, 600) give left 400, top 700, right
    // 200 and bottom 700.
    const Engine::Vec2 leftBottom = center + (Engine::Screen::Size - scale) / 2.f;
    const Engine::Vec2 rightTop = Engine::Screen::Size - (scale + leftBottom);
    SetMargins(static_cast<int>(leftBottom.x), static_cast<int>(rightTop.y), static_cast<int>(rightTop.x),
               static_cast<int>(leftBottom.y), false);
}

}  // namespace Korvin::WebView
