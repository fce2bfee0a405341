// The items just received, revealed one by one. It closes only after the last, and takes the box with it.
#pragma once

#include <utility>
#include <vector>

#include "game/data/player/db_item.h"
#include "game/ui/kit/copies.h"
#include "game/ui/popups/tap_to_close_popup.h"
#include "game/ui/widgets/ui_slot.h"

namespace Brackmoor::Game {

class ItemRewardPopup : public TapToClosePopup {
public:
    // Item ids with their counts, in order.
    using RewardMap = std::vector<std::pair<int, int>>;

    static void Build(Node& root);
    bool IsDestroyClose() const override { return false; }

    // With a fanfare, in real time.
    void Show(std::vector<Data::DBItem> rewards);
    // Quietly and more slowly, in game time.
    void Show(const RewardMap& rewards);
    void OnClickClose() override;

private:
    Task<> Reveal(std::vector<Data::DBItem> rewards, bool inRealTime);

    Copies<UISlot> rewardSlots;
};

}  // namespace Brackmoor::Game
