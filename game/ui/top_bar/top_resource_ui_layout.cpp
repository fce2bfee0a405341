/*
 * Builds one entry of the top bar, for gold or stamina, and the bar that holds the two side by
 * side. Build stores the kind first and then adds the parts that this kind needs: stamina gets a
 * timer tag and an infinity sign, gold a tag for a failed save. BuildPlate runs last and adds what
 * both kinds share, from the number and the buttons to the gain clip and the floating texts.
 */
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
        // The plate comes after the tags because a later sibling is drawn over an earlier one, and
        // a tag reaches up into the entry.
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

namespace {

// A shaded tag of one line that hangs below an entry, hidden at first.
Node& Tag(Node& entry, std::string name, float width, std::string textName, Color color, Text*& text) {
    Node& tag = Kit::Panel(entry, std::move(name), Kit::Surface::Shade)
                    .GetRect()
                    .Place(Alignment::Bottom, {10, -44}, {width, 80})
                    .GetNode();
    text = &Kit::Label(tag, std::move(textName), 30, color);
    // The tag spans from 44 below the entry's lower edge to 36 above it (80 - 44). The top margin
    // of 34 keeps the text in the part that hangs out.
    text->GetRect().Stretch({14, 2, 14, 34});
    tag.SetActive(false);
    return tag;
}

}  // namespace

void TopResourceUI::BuildTimer() {
    objTimer = &Tag(GetNode(), "objTimer", 220, "textTimer", Theme::Lilac, textTimer);
}

void TopResourceUI::BuildUnsaved() {
    Text* label = nullptr;
    objectUnsaved = &Tag(GetNode(), "objectUnsaved", 260, "textUnsaved", Theme::Bad, label);
    Kit::Localized(*label, "Save_Failed_Title");
}

void TopResourceUI::BuildPlate() {
    Node& root = GetNode();
    Kit::Panel(root, "plate", Kit::Surface::Dark);
    textValue = &Kit::Label(root, "textValue", 44);
    // The side margins keep the number between the icon, which reaches 92 units in (40 + 104 / 2),
    // and the plus sign, which takes up 56 on the right (12 + 44).
    textValue->GetRect().Stretch({92, 14, 62, 4});
    button = &Kit::MakeButton(root);
    Image& plus = Kit::Icon(root, "plusButton", "icon_plus");
    // The plus button is hit through this icon, so the icon has to take touches itself.
    plus.RaycastTarget = true;
    plusButton = &Kit::MakeButton(plus.GetRect().Place(Alignment::Right, {-12, 4}, {44, 44}).GetNode());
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
    // Half a sine wave: the scale is 1 at t = 0, 1.25 at t = 0.5 and 1 again at t = 1, so the icon
    // ends at its own size.
    const auto bounce = [&icon](float t) {
        icon.SetLocalScale(1 + 0.25f * std::sin(std::numbers::pi_v<float> * t));
    };
    // The callbacks keep references to the icon and the sparks and a pointer to this entry, all of
    // which live under the same root as the animator.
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
