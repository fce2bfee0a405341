/*
 * Shows a chapter's pass and hands out its rewards. Show stores the chapter in passID, which the
 * later steps rely on, and gives the scroll view a function that draws a row and passes its taps
 * to Claim. Claim marks the reward as taken, adds the items, commits, and only then opens the
 * popups. Taking the premium pass redraws the offer and the rows in place, and both paths end by
 * raising the red dot event that the lobby listens to.
 */
#include "game/stage/pass/pass_popup.h"

#include <algorithm>

#include "game/common/constant.h"
#include "game/common/event_manager.h"
#include "game/common/localization/localization_manager.h"
#include "game/common/util.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/pass/ui_pass.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/rewards/gacha_box_popup.h"
#include "game/ui/rewards/item_reward_popup.h"

namespace Brackmoor::Game {
namespace {

using Data::GameDataManager;
using Data::TableDataManager;

// Accepts null, which counts as no box; Claim relies on this before it reads the item's id.
bool IsBox(const Data::Item* item) {
    return item && item->ItemType == Data::ItemType::Box;
}

// A box never enters the inventory: each one is opened, and its contents do.
std::vector<Data::DBItem> GetRewards(const Data::Item* item, int count) {
    // An unknown item yields no rewards.
    if (!item) return {};
    if (!IsBox(item)) return {{item->Id, count}};
    std::vector<Data::DBItem> contents;
    // Boxes are opened one by one: a count of 3 makes three calls, and all their contents end up
    // in one list. A plain item with a count of 50 stays a single entry of 50.
    for (int i = 0; i < count; ++i)
        std::ranges::copy(Util::GetBoxRewards(item->Id), std::back_inserter(contents));
    return contents;
}

}  // namespace

void PassPopup::Awake() {
    BasePopup::Awake();
    buttonPremium->OnClick.Add([this] { TakePremium(); });
}

void PassPopup::Show(int chapter) {
    // Set first, because ShowPremiumOffer and the row drawing read it.
    passID = chapter;
    const int current = GameDataManager::GetCurrentChapter();
    textClearStageCount->SetText(Localize("Map_Success_UI") + " " +
                                 Format(Constant::STR_SLUSH2, GameDataManager::GetCountClearStage(current),
                                        TableDataManager::Instance().GetStages(current).size()));
    ShowPremiumOffer();

    const int clearCount = GameDataManager::GetCountClearStage(chapter);
    const auto rows = TableDataManager::Instance().GetPasses(passID);
    // The list opens at the first row that asks for at least the clears made so far. With rows at
    // 5, 10 and 15 and 7 clears that is the second, index 1.
    const auto reached =
        std::ranges::find_if(rows, [&](const Data::Pass* row) { return row->Exp >= clearCount; });
    // The clear count is fixed when the popup is shown, but the pass data is fetched at each draw,
    // so a redrawn row reflects claims made since.
    const auto draw = [this, clearCount](Node& object, int, const Data::Pass* row) {
        object.GetInChildren<UIPass>()->Draw(*row, clearCount, GameDataManager::GetPassData(passID),
                                             [this, row](bool premium) { Run(Claim(row, premium)); });
    };
    reusableScrollView->Init(rows, draw, static_cast<int>(reached - rows.begin()));
}

Task<> PassPopup::Claim(const Data::Pass* row, bool premium) {
    // On a locked premium reward the tap leads to the premium pass and claims nothing; it takes
    // another tap to collect.
    if (premium && !GameDataManager::HasPassPremium(passID)) co_return TakePremium();
    const auto markClaimed = premium ? GameDataManager::PassPremiumReward : GameDataManager::PassFreeReward;
    // Marking comes before giving, and a refused mark ends the claim, so a repeated tap cannot pay
    // twice.
    if (!markClaimed(passID, row->RewardNumber, false)) co_return;

    const Data::Item* const item =
        TableDataManager::Instance().GetItem(premium ? row->PremiumRewardId : row->RewardId);
    // Boxes are opened once, here. The same list goes into the inventory and to the reward popup,
    // so the player sees exactly what was added.
    const std::vector<Data::DBItem> rewards =
        GetRewards(item, premium ? row->PremiumRewardValue : row->RewardValue);
    for (const Data::DBItem& reward : rewards) GameDataManager::AddItem(reward.Id, reward.Count, false, true);
    // One commit after the mark and all the items, and ahead of the waiting below, so the claim
    // does not hang on a popup being closed.
    GameDataManager::Commit();
    reusableScrollView->UpdateItems();

    if (IsBox(item)) {
        GachaBoxPopup& box = PopupManager::Instance().OpenPopup<GachaBoxPopup>();
        box.Show(item->Id);
        // The reward list appears only after the box popup has finished.
        co_await box.AwaitResult();
    }
    PopupManager::Instance().OpenPopup<ItemRewardPopup>().Show(rewards);
    EventManager::Invoke_Event(EventType::Update_RedDots);
}

void PassPopup::TakePremium() {
    GameDataManager::SetPassPremium(passID, true);
    ShowPremiumOffer();
    reusableScrollView->UpdateItems();
    // Takes the lock off the rows the scroll view holds at this moment.
    for (Node* object : reusableScrollView->Items()) object->GetInChildren<UIPass>()->HidePremiumLock();
    EventManager::Invoke_Event(EventType::Update_RedDots);
}

void PassPopup::ShowPremiumOffer() {
    const bool offered = !GameDataManager::HasPassPremium(passID);
    buttonPremium->GetNode().SetActive(offered);
    // While the offer stands, the list gives up a band of OfferBand for the button; afterwards it
    // takes that room back.
    well->Stretch({0, offered ? OfferBand : 0, 0, ListTop});
}

}  // namespace Brackmoor::Game
