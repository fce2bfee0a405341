#include "game/ui/widgets/tool_tip.h"

#include "engine/input/input.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {
namespace {

// The bubble stands this high over its tip, keeps this far from the edge of the screen, and hangs at least
// this far over the near side of its tip.
constexpr float BubbleLift = 30, EdgeMargin = 16, LeastOverhang = 70;

}  // namespace

Node& MirroredBubble::BuildBubble(Vec2 size) {
    GetNode().Add<CanvasGroup>().BlocksRaycasts = false;
    Node& side = AddRect(GetNode(), "side").GetNode();
    bubble = &Kit::Panel(side, "bubble", Kit::Surface::Cream)
                  .GetRect()
                  .Place(Alignment::BottomLeft, {-size.x / 2, BubbleLift}, size);
    Kit::Icon(side, "tail", "bubble_tail").GetRect().Place({0, 19}, {56, 44});
    Transforms = {&side, &AddRect(bubble->GetNode(), "words").GetNode()};
    return *Transforms.back();
}

void MirroredBubble::SetPosition(Vec2 worldPosition) {
    GetNode().SetPosition(worldPosition);
    const RectTransform* const area = GetNode().Parent()->Get<RectTransform>();
    const float factor = GetNode().LocalPosition().x <= (area ? area->LocalRect().Center().x : 0) ? 1 : -1;
    for (Node* part : Transforms) part->SetLocalScale({factor, 1});
    if (!bubble || !area) return;

    // It hangs as far over the near side as there is room, up to being centred on its tip.
    const float room =
        area->Width() / 2 - std::abs(GetNode().LocalPosition().x - area->LocalRect().Center().x);
    bubble->SetAnchoredPosition(
        {-std::clamp(room - EdgeMargin, LeastOverhang, bubble->Width() / 2), BubbleLift});
}

void ToolTip::LateUpdate() {
    if (Input::AnyKeyDown()) GetNode().SetActive(false);
}

ToolTipPanel& ToolTipPanel::Build(Node& parent, std::string name) {
    Node& root = AddRect(parent, std::move(name)).Place({0, 0}, {0, 0}).GetNode();
    ToolTipPanel& panel = root.Add<ToolTipPanel>();
    Node& words = panel.BuildBubble({620, 300});
    panel.imageIcon = &Kit::Icon(words, "imageIcon");
    panel.imageIcon->GetRect().Place(Alignment::TopLeft, {24, -20}, {72, 72});
    panel.textName = &Kit::Label(words, "textName", 44, Theme::Gold);
    panel.textName->GetRect().StretchAcross(Alignment::Top, -20, 70, 100);
    panel.textDes = &Kit::Body(words, "textDes", 36);
    panel.textDes->GetRect().Stretch({32, 36, 32, 94});
    root.SetActive(false);
    return panel;
}

void ToolTipPanel::Show(std::string name, std::string description, const Sprite* sprite) {
    GetNode().SetActive(true);
    textName->SetText(std::move(name));
    textDes->SetText(std::move(description));
    imageIcon->Sprite = sprite;
}

}  // namespace Brackmoor::Game
