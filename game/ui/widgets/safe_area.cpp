/*
 * Anchors a rectangle to the screen's safe area on the sides that the Conform flags choose, and
 * reports the top and bottom insets. Awake applies the area once, and Update applies it again only
 * when it differs from the last one.
 */
#include "game/ui/widgets/safe_area.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace Korvin::Utils {

using namespace Engine;

void SafeArea::Awake() {
    if (GetNode().Get<RectTransform>()) return OnUpdateSafeArea();
    Log::Error("The safe area cannot be applied to a node without a rectangle: " + GetNode().Name);
    SetEnabled(false);
    GetNode().Destroy();
}

// The screen's size and orientation never change: the window scales it.
void SafeArea::Update() {
    if (lastSafeArea != Screen::SafeArea()) OnUpdateSafeArea();
}

void SafeArea::OnUpdateSafeArea() {
    const Rect area = lastSafeArea.emplace(Screen::SafeArea());
    const Vec2 min{ConformLeft ? area.Min.x : 0, ConformBottom ? area.Min.y : 0};
    const Vec2 max{ConformRight ? area.Max.x : Screen::Size.x, ConformTop ? area.Max.y : Screen::Size.y};
    // Anchors are fractions of the screen: with a height of 2000, an area from 100 to 1900 gives
    // 0.05 and 0.95.
    if (min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0)
        RectTransform::Of(GetNode()).SetAnchors(min / Screen::Size, max / Screen::Size);

    // Both insets are raised whatever the Conform flags say.
    OnSafeAreaTop.Raise(Screen::Size.y - area.Max.y);
    OnSafeAreaBottom.Raise(area.Min.y);
    if (Logging) {
        Log::Info(Format("Safe area of {0}: {1},{2} {3}x{4} in {5}x{6}", GetNode().Name, area.Min.x,
                         area.Min.y, area.Width(), area.Height(), Screen::Width, Screen::Height));
    }
}

}  // namespace Korvin::Utils
