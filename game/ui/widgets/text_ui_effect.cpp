/*
 * Shows a gain in green or a loss in red, as text that swells, rises and fades. The Show overloads
 * lead to PlayEffect, which replaces an effect still playing and hides the node once the rise
 * completes.
 */
#include "game/ui/widgets/text_ui_effect.h"

#include <numbers>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/data/assets/resource_manager.h"
#include "game/ui/widgets/ui_image.h"

namespace Brackmoor::Game {
namespace {

// The text rises this far as it fades, and swells by a tenth in a quick punch as it appears.
constexpr float RiseHeight = 50, PunchSeconds = 0.2f, PunchSwell = 0.1f;

}  // namespace

void TextUIEffect::Show(int count, Vec2 position) {
    if (count == 0) return;
    // A negative number brings its own sign, so 5 reads "+5" and -3 reads " -3".
    Show(Format("{0}{1}", count > 0 ? "+" : " ", count), count > 0);
    // The message overload has just started the effect at (0, 0); this restarts it at the right
    // place.
    PlayEffect(position);
}

void TextUIEffect::Show(int itemId, int count, Vec2 position) {
    Show(count, position);
    if (!imageIcon) return;
    const Sprite* const icon = Data::ResourceManager::Instance().GetItemSprite(itemId);
    if (!icon) return Log::ErrorOnce(Format("The item {0} has no icon", itemId));
    UIImage* const fitted = imageIcon->GetNode().Get<UIImage>();
    if (fitted) {
        fitted->SetSprite(icon);
    } else {
        imageIcon->Sprite = icon;
    }
}

void TextUIEffect::Show(std::string message, bool increase) {
    text->SetText(std::move(message));
    text->Color = increase ? Colors::Green : Colors::Red;
    PlayEffect({0, 0});
}

void TextUIEffect::PlayEffect(Vec2 position) {
    GetNode().SetActive(true);
    // An old rise left running would move the text too, and hide the node during the new effect.
    rise.Kill();
    punch.Kill();

    Node& moving = text->GetNode();
    const auto pose = [&moving, position, &fade = moving.GetOrAdd<CanvasGroup>()](float t) {
        moving.SetLocalPosition(position + Vec2(0, RiseHeight * t));
        fade.Alpha = 1 - t;
    };
    // Applied at once, or the text would keep its last pose through the delay.
    pose(0);
    rise = Tween::Start(*this, TweenDurationTime, pose).SetDelay(TweenDelayTime).OnComplete([this] {
        GetNode().SetActive(false);
    });
    punch = Tween::Start(*this, PunchSeconds, [&moving](float t) {
        // Half a sine wave: the scale goes from 1 to 1.1 at t = 0.5 and back to 1.
        moving.SetLocalScale(1 + PunchSwell * std::sin(std::numbers::pi_v<float> * t));
    });
}

}  // namespace Brackmoor::Game
