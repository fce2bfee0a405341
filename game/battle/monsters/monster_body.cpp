/*
 * Builds and drives the visible parts of a monster on its node. A hit tints the picture for a
 * moment through a task that turns it white again, and the health bar is a coloured fill inside a
 * slightly larger outline.
 */
#include "game/battle/monsters/monster_body.h"

#include <algorithm>

#include "engine/core/waits.h"
#include "engine/scene/node.h"
#include "game/ui/kit/theme.h"

namespace Brackmoor::Game {
namespace {

constexpr Vec2 BarSize{0.3f, 0.05f};

Node& AddBar(Node& parent, std::string name, Vec2 size, Color color) {
    Node& bar = parent.AddChild(std::move(name));
    SpriteRenderer& fill = bar.Add<SpriteRenderer>(&Sprite::White());
    fill.Size = size;
    fill.Color = color;
    return bar;
}

}  // namespace

// healthLeft is a child of healthBar, so hiding the bar hides both, and healthBar must stay
// declared before it.
MonsterBody::MonsterBody(Node& node)
    : sortingGroup(&node.Add<SortingGroup>()),
      picture(&node.Add<SpriteRenderer>()),
      healthBar(&AddBar(node, "healthBar", BarSize + 0.03f, Theme::Outline)),
      healthLeft(&AddBar(*healthBar, "healthLeft", BarSize, Color::Hex(0xff5470))) {
    healthBar->SetLocalPosition({0, 0.27f});
}

void MonsterBody::SortAlong(Node& object) const {
    if (SortingGroup* group = object.Get<SortingGroup>()) group->Sorting = sortingGroup->Sorting;
}

void MonsterBody::SetColor(Color color) {
    // Otherwise the timer of an earlier hit would cut this flash short.
    Stop(flash);
    picture->Color = color;
    flash = Run(EndFlash());
}

void MonsterBody::ResetColor() {
    picture->Color = Colors::White;
}

Task<> MonsterBody::EndFlash() {
    co_await DelayGame(0.05);
    ResetColor();
}

void MonsterBody::ShowHealth(float fraction) {
    // A killing blow can take health below 0.
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    healthBar->SetActive(fraction < 1);
    healthLeft->SetLocalScale({fraction, 1});
    // Scaling shrinks the fill about its centre, so it is moved to keep its left end in place: at
    // 0.5 it shifts by -0.5 * 0.3 / 2 = -0.075.
    healthLeft->SetLocalPosition({(fraction - 1) * BarSize.x / 2, 0});
}

}  // namespace Brackmoor::Game
