// The numbers that rise from monsters that are hit.
#pragma once

#include <deque>

#include "engine/ui/text.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

class DamagePanel;
class Monster;

class UIDamage : public Component {
public:
    UIDamage(DamagePanel& panel, Text& text) : panel(&panel), text(&text) {}
    void Show(Vec2 panelPosition, float damage);

protected:
    void OnDisable() override;

private:
    void Animate() override;

    DamagePanel* panel;
    Text* text;
    Vec2 place{0};
    float age = 0;
};

class DamagePanel : public Component {
public:
    // On a canvas that follows the main camera.
    static DamagePanel& Build(Node& parent);

    void ShowDamage(const Monster& monster, float damage);
    void ReleaseDamage(UIDamage& number) { uIs.push_back(&number); }

private:
    void CreateUIs();

    // The free ones.
    std::deque<UIDamage*> uIs;
};

}  // namespace Brackmoor::Game
