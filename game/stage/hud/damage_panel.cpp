#include "game/stage/hud/damage_panel.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "game/battle/monsters/monster.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {
namespace {

// A number starts this far above the monster, and rises the last stretch of it.
constexpr float StartLift = 40, Rise = 20;
// It rises for one phase, fades for the next, and is free again after three.
constexpr float PhaseSeconds = 0.2f, LifeSeconds = 0.6f;

}  // namespace

void UIDamage::Show(Vec2 panelPosition, float damage) {
    // Seven digits are as many as a float can vouch for.
    text->SetText(ToText(damage, "G7"));
    place = panelPosition + Vec2(0, StartLift);
    age = 0;
    GetNode().SetActive(true);
    GetNode().SetAsLastSibling();
}

void UIDamage::Animate() {
    age += Time::DeltaTime();
    const float stillToRise = std::pow(std::max(1 - age / PhaseSeconds, 0.0f), 5.0f);
    GetNode().SetLocalPosition(place - Vec2(0, Rise * stillToRise));
    text->Color = text->Color->WithAlpha(std::clamp(2 - age / PhaseSeconds, 0.0f, 1.0f));
    if (age >= LifeSeconds) GetNode().SetActive(false);
}

// Also when the whole screen is hidden, so that no number lingers into the next play.
void UIDamage::OnDisable() {
    GetNode().SetActive(false);
    panel->ReleaseDamage(*this);
}

DamagePanel& DamagePanel::Build(Node& parent) {
    return AddRect(parent, "damagePanel").GetNode().Add<DamagePanel>();
}

void DamagePanel::ShowDamage(const Monster& monster, float damage) {
    if (uIs.empty()) CreateUIs();
    UIDamage* const number = uIs.front();
    uIs.pop_front();
    number->Show(GetNode().World().Inverse().Point(monster.Position()), damage);
}

void DamagePanel::CreateUIs() {
    for (int i = 0; i < 10; ++i) {
        Text& text = Kit::Label(GetNode(), "damage", 36);
        text.GetRect().Place({0, 0}, {240, 56});
        text.GetNode().SetActive(false);
        uIs.push_back(&text.GetNode().Add<UIDamage>(*this, text));
    }
}

}  // namespace Brackmoor::Game
