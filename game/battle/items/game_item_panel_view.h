// The bar of battle items: a slot for each GameItem row.
#pragma once

#include "engine/animation/animator.h"
#include "game/battle/items/game_item_slot.h"
#include "game/ui/kit/copies.h"
#include "game/ui/widgets/tool_tip.h"

namespace Brackmoor::Game {

class GameItemPanelView : public Component {
public:
    // The tooltip and the flying icon go on `topLayer`, a full-screen rectangle in front of the shop's
    // pieces.
    static GameItemPanelView& Build(Node& parent, Node& topLayer);

    const std::vector<GameItemSlot*>& ItemSlots() const { return slots.All(); }
    void SetStage();
    // For a new state of the play.
    void Refresh();

    // The icon of a newly unlocked item appears at a point from the middle of the screen, and flies to its
    // slot.
    void ShowUnlcokItem(int itemId, Vec2 position);
    Task<> UnlockItemSlot(int itemId);

protected:
    void Awake() override;

private:
    void OnHoldSlot(GameItemSlot& slot, bool held);
    Task<> FlyToSlot(int itemId);

    Copies<GameItemSlot> slots;
    ToolTipPanel* toolTip = nullptr;
    Image* imageNewItem = nullptr;
    Animator* animator = nullptr;
};

}  // namespace Brackmoor::Game
