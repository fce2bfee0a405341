// What is seen of a monster: its picture, which flashes when it is hit, and the bar of its health.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

class MonsterBody : public Component {
public:
    // Fills the body's node.
    explicit MonsterBody(Node& node);

    SpriteRenderer& Picture() const { return *picture; }
    SortingGroup& GetSortingGroup() const { return *sortingGroup; }
    void SetSortingOrder(SortingLayer layer, int order) { sortingGroup->Sorting = {layer, order}; }
    // Has an effect's object drawn with the monster.
    void SortAlong(Node& object) const;

    // For 0.05 s of game time.
    void SetColor(Color color);
    void ResetColor();
    // The bar is hidden at full health.
    void ShowHealth(float fraction);

private:
    Task<> EndFlash();

    SortingGroup* sortingGroup;
    SpriteRenderer* picture;
    Node* healthBar;
    Node* healthLeft;
    TaskId flash{};
};

}  // namespace Brackmoor::Game
