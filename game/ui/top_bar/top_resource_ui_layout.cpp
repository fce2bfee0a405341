#include <cmath>
#include <numbers>

#include "game/ui/kit/kit.h"
#include "game/ui/top_bar/top_resource_ui.h"

namespace Brackmoor::Game {

TopResourceUI& TopResourceUI::Build(Node& parent, std::string name, Data::ItemKind kind) {
    Node& root = Node::Build(std::move(name), &parent, [kind](Node& node) {
        RectTransform::Of(node).Place({0, 0}, Size);
        TopResourceUI& entry = node.Add<TopResourceUI>();
        entry.itemKind = kind;
        if (entry.IsStamina()) entry.BuildTimer();
        if (kind == Data::ItemKind::Gold) entry.BuildUnsaved();
        entry.BuildPlate();
    });
    return *root.Get<TopResourceUI>();
}

Node& TopResourceUI::BuildBar(Node& parent, std::string name) {
    Node& bar =
        AddRect(parent, std::move(name)).Place(Alignment::TopLeft, {36, -48}, {660, Size.y}).GetNode();
    Kit::RectOf(Build(bar, "topGold", Data::ItemKind::Gold)).Place(Alignment::Left, {0, 0}, Size);
    Kit::RectOf(Build(bar, "topPower", Data::ItemKind::Stamina)).Place(Alignment::Right, {0, 0}, Size);
    return bar;
}

void TopResourceUI::BuildTimer() {
    objTimer = &Kit::Panel(GetNode(), "objTimer", Kit::Surface::Shade)
                    .GetRect()
                    .Place(Alignment::Bottom, {10, -44}, {220, 80})
                    .GetNode();
    textTimer = &Kit::Label(*objTimer, "textTimer", 30, Theme::Lilac);
    textTimer->GetRect().Stretch({14, 2, 14, 34});
    objTimer->SetActive(false);
}

void TopResourceUI::BuildUnsaved() {
    objectUnsaved = &Kit::Panel(GetNode(), "objectUnsaved", Kit::Surface::Shade)
                         .GetRect()
                         .Place(Alignment::Bottom, {10, -44}, {260, 80})
                         .GetNode();
    Kit::Localized(Kit::Label(*objectUnsaved, "textUnsaved", 30, Theme::Bad), "Save_Failed_Title")
        .GetRect()
        .Stretch({14, 2, 14, 34});
    objectUnsaved->SetActive(false);
}

void TopResourceUI::BuildPlate() {
    Node& root = GetNode();
    Kit::Panel(root, "plate", Kit::Surface::Dark);
    textValue = &Kit::Label(root, "textValue", 44);
    textValue->GetRect().Stretch({92, 14, 24, 4});
    imageIcon = &Kit::Icon(root, "imageIcon", IsStamina() ? "icon_stamina" : "icon_gold");
    Node& icon = imageIcon->GetRect().Place({-Size.x / 2 + 40, 3}, {104, 104}).GetNode();
    if (IsStamina()) {
        objectInfinity = &Kit::Icon(icon, "objectInfinity", "icon_infinity")
                              .GetRect()
                              .Place({22, -26}, {68, 68})
                              .GetNode();
        objectInfinity->SetActive(false);
    }

    constexpr float gainSeconds = 0.2f;
    ParticleSystem& sparks = Kit::Sparks(icon, "sparks", 70);
    animatorEffect = &root.Add<Animator>();
    animatorEffect->Unscaled = true;
    const auto bounce = [&icon](float t) {
        icon.SetLocalScale(1 + 0.25f * std::sin(std::numbers::pi_v<float> * t));
    };
    animatorEffect->AddClip(STR_GAIN, {.Length = gainSeconds,
                                       .Pose = bounce,
                                       .Events = {{0, [&sparks] { sparks.Play(); }},
                                                  {gainSeconds, [this] { EventParticleEnd(); }}}});

    floatingTexts = {root, {"floatingText", [](Node& node) {
                                RectTransform::Of(node).Place({-80, -110}, {260, 60});
                                node.Add<TextUIEffect>(Kit::Label(node, "text", 44));
                            }}};
}

}  // namespace Brackmoor::Game
