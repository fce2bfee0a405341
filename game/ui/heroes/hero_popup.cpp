/*
 * Lays out the hero cards and carries a press on one through to owning the hero. Show and ShowUnit
 * redraw the cards from the unit table, ShowUnitPopup opens the unit screen with handlers bound to
 * the chosen card, and the gold and timed paths both end in OnClickedGetUnit. Build has to run
 * first, as it sets the card template and the text that the rest writes to.
 */
#include "game/ui/heroes/hero_popup.h"

#include "game/common/constant.h"
#include "game/common/event_manager.h"
#include "game/common/localization/localization_manager.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/ui/heroes/hero_reward_popup.h"
#include "game/ui/kit/kit.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/top_bar/top_resource_ui.h"
#include "game/ui/units/unit_popup.h"

namespace Brackmoor::Game {

using Data::GameDataManager;

void HeroPopup::Build(Node& root) {
    HeroPopup& popup = root.Add<HeroPopup>();
    const Kit::Window window = Kit::AddPage(popup, "Hero_Title");
    // The bar hangs on the frame's parent, so it fades and scales with the page but is not moved
    // by the frame's own shift downwards.
    TopResourceUI::BuildBar(*window.Frame.Parent(), "topBar");
    popup.textClearStageCount = &Kit::Body(window.Body, "textClearStageCount", 42);
    popup.textClearStageCount->GetRect().StretchAcross(Alignment::Top, 10, 64);

    Node& list = Kit::ScrollingWell(AddRect(window.Body, "collection").Stretch({0, 0, 0, 70}).GetNode(), 0);
    GridLayout& grid = AddGrid(list, "cards", UICharacter::HeroSize, {14, 14}, 3);
    grid.GetRect().Place({0, 0}, {904, 0});
    grid.FitHeight = grid.AlignLastRow = true;
    popup.uiLegendCharacters = {grid.GetNode(), {"card", UICharacter::BuildHero}};
}

void HeroPopup::Show() {
    isPreview = false;
    DrawCards();
    const int chapter = GameDataManager::GetCurrentChapter();
    const int stages = static_cast<int>(Data::TableDataManager::Instance().GetStages(chapter).size());
    textClearStageCount->SetText(
        Localize("Map_Success_UI") + " " +
        Format(Constant::STR_SLUSH2, GameDataManager::GetCountClearStage(chapter), stages));
}

void HeroPopup::ShowUnit(int selectedUnitId) {
    DrawCards();
    // An id without a card opens nothing and leaves isPreview as it was. Once set, isPreview lasts
    // until the next Show.
    if (UICharacter* const card = CardOf(selectedUnitId)) {
        isPreview = true;
        ShowUnitPopup(*card, false);
    }
}

void HeroPopup::Refresh(int unitId) {
    if (UICharacter* const card = CardOf(unitId)) card->Refresh();
}

void HeroPopup::DrawCards() {
    // Hiding them all first makes Take hand out the copies from the start again: with five rows, a
    // second call reuses the same five cards in table order.
    uiLegendCharacters.HideAll();
    for (const Data::Unit* row : Data::TableDataManager::Instance().GetUnits(Data::UnitGrade::Legend)) {
        UICharacter& card = uiLegendCharacters.Take();
        card.GetNode().Name = Format("hero{0}", row->Id);
        card.OnClickedEvent = [this](UICharacter& slot) { ShowUnitPopup(slot, false); };
        card.OnClickedGetEvent = [this](UICharacter& slot) { OnClickedGetUnit(slot); };
        card.SetCharacter(*row);
    }
}

// This popup is never destroyed before the others, so the unit screen may point at it.
void HeroPopup::ShowUnitPopup(UICharacter& slot, bool get) {
    UnitPopup& popup = PopupManager::Instance().OpenPopup<UnitPopup>();
    popup.Show(slot.UnitId(), isPreview);
    popup.OnPrev = [this](int unitId) { Browse(unitId, -1); };
    popup.OnNext = [this](int unitId) { Browse(unitId, 1); };
    // With get set the hero is already owned, so the handlers become empty; they are still
    // assigned, so that none from an earlier card stays behind. Without std::ref, bind_front would
    // try to store a copy of the card.
    const auto action = [&](void (HeroPopup::*handler)(UICharacter&)) {
        return get ? std::function<void()>() : std::bind_front(handler, this, std::ref(slot));
    };
    popup.OnTimeLock = action(&HeroPopup::OnClickedUnitPopup);
    popup.OnBuyGold = action(&HeroPopup::OnClickedBuyUnit);
    popup.OnGet = action(&HeroPopup::OnClickedGetUnit);
    slot.Refresh();
}

Task<> HeroPopup::Celebrate(UICharacter* slot) {
    HeroRewardPopup& reward = PopupManager::Instance().OpenPopup<HeroRewardPopup>();
    reward.Show(slot->UnitId());
    if (co_await reward.AwaitResult()) ShowUnitPopup(*slot, true);
}

void HeroPopup::Browse(int unitId, int step) {
    if (UICharacter* const card = NeighbourCard(uiLegendCharacters.All(), unitId, step))
        ShowUnitPopup(*card, false);
}

void HeroPopup::OnClickedGetUnit(UICharacter& slot) {
    // The hero is added before anything is redrawn, so the refreshes and the red dots below read a
    // state that includes it.
    GameDataManager::AddNewUnit(slot.UnitId(), true);
    Run(Celebrate(&slot));
    // Gold may have been spent, and another hero's wait may have begun.
    for (UICharacter* card : uiLegendCharacters.All()) card->Refresh();
    if (StageSelectManager* const lobby = StageSelectManager::Existing()) lobby->RefreshHero(slot.UnitId());
    EventManager::Invoke_Event(EventType::Update_RedDots, Data::RedDotKind::RedDot_Get_Hero);
}

void HeroPopup::OnClickedBuyUnit(UICharacter& slot) {
    const std::optional<HeroOffer> offer = HeroOffer::For(slot.UnitId());
    if (!offer) return;
    // The result of the payment decides, so the hero is handed over only once the gold is taken.
    if (GameDataManager::UseItem(Data::ItemKind::Gold, offer->Goal(), false))
        OnClickedGetUnit(slot);
    else
        PopupManager::Instance().ShowToast(Localize("Toasts_No_Enough_Gold"));
}

void HeroPopup::OnClickedUnitPopup(UICharacter& slot) {
    const std::optional<HeroOffer> offer = HeroOffer::For(slot.UnitId());
    // RemainTime gives the whole wait even when it has not begun, so HasTimer is asked first;
    // otherwise an advert could be shown with no timer to shorten.
    if (!offer || !offer->HasTimer()) return;
    // A finished wait is claimed even if the pause between adverts still runs. With 3600 seconds
    // left, a pause of 600 ends here without effect, and a pause of 0 goes on to the video.
    if (offer->RemainTime() <= 0) return OnClickedGetUnit(slot);
    if (offer->SkipCoolTime() > 0) return;

    // The callback keeps its own copy of the offer, as the local one is gone when this method
    // returns.
    const auto shorten = [offer = *offer](bool rewarded) {
        if (rewarded)
            GameDataManager::DecreaseTimeEvent(Data::TimeEventKind::GetHero, offer.Rule().UnitId,
                                               offer.SkipHours(), offer.SkipCoolHours(), true);
    };
    KorvinPackageManager::ShowRewardVideo(shorten, "hero_skip");
}

}  // namespace Brackmoor::Game
