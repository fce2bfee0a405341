#include "game/stage/pass/ui_pass.h"

#include <algorithm>

#include "game/data/player/game_data_manager.h"
#include "game/ui/cards/ui_item.h"

namespace Brackmoor::Game {

void UIPass::Awake() {
    normal.Button->OnClick.Add([this] { Claim(false); });
    premium.Button->OnClick.Add([this] { Claim(true); });
}

// Through a copy: a claim redraws the row, which replaces the action.
void UIPass::Claim(bool isPremium) const {
    const auto action = claim;
    action(isPremium);
}

void UIPass::Draw(const Data::Pass& row, int clearCount, const Data::PassData& passData,
                  std::function<void(bool)> onClaim) {
    PassTable = &row;
    claim = std::move(onClaim);
    GetNode().Name = "step" + std::to_string(row.RewardNumber);
    textNumber->SetText(std::to_string(row.RewardNumber));

    const bool isOpen = clearCount >= row.RewardNumber;
    // A step shared by every pass (pass id 0) follows the premium track of its own pass, not the one shown.
    const bool hasPremium = Data::GameDataManager::HasPassPremium(row.PassId);
    objectClose->SetActive(!isOpen);
    premiumLock->SetActive(!hasPremium);
    normal.Draw(row.RewardId, row.RewardValue,
                std::ranges::count(passData.NormalRewards, row.RewardNumber) > 0, isOpen);
    premium.Draw(row.PremiumRewardId, row.PremiumRewardValue,
                 std::ranges::count(passData.PremiumRewards, row.RewardNumber) > 0, isOpen && hasPremium);
    setReawrd->SetActive(normal.Ready->ActiveSelf() || premium.Ready->ActiveSelf());
}

void UIPass::HidePremiumLock() {
    premiumLock->SetActive(false);
}

void UIPass::Track::Draw(int itemId, int count, bool isClaimed, bool isOffered) const {
    Item->SetItem(itemId, count);
    Rewarded->SetActive(isClaimed);
    Ready->SetActive(isOffered && !isClaimed);
}

}  // namespace Brackmoor::Game
