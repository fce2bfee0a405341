/*
 * Fills a card from a unit's row and the player's state, and picks the one mark a hero's card
 * shows. SetCharacter stores the row and calls Refresh, which sets the level and the lock and, on
 * a hero's card, goes through SetButtons to DrawMark. The choice of mark also steers presses,
 * since OnClicked looks at whether the claim mark is active. A running timer sets countsDown, and
 * Update then redraws the time until it reaches zero.
 */
#include "game/ui/cards/ui_character.h"

#include <algorithm>
#include <iterator>

#include "engine/core/format.h"
#include "game/common/constant.h"
#include "game/common/localization/localization_manager.h"
#include "game/common/util.h"
#include "game/data/assets/resource_manager.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/ui/cards/unit_art.h"
#include "game/ui/kit/theme.h"
#include "game/ui/store/price_text.h"

namespace Brackmoor::Game {

using Data::GameDataManager;
using Data::HeroCondition;

void UICharacter::SetCharacter(int unitId) {
    const Data::Unit* const row = UnitRowOf(unitId);
    if (row) {
        SetCharacter(*row);
    } else {
        GetNode().SetActive(false);
    }
}

void UICharacter::SetCharacter(const Data::Unit& row) {
    // The card keeps a pointer to the row, not a copy, so the row must outlive its use here.
    UnitData = &row;
    textName->SetText(Localize(row.NameId));
    SetReddot(Util::ExistRedDot(Data::RedDotKind::RedDot_Get_Hero, row.Id));
    Refresh();
}

void UICharacter::Refresh() {
    // A card that has not been given a unit yet may be refreshed; nothing happens.
    if (!UnitData) return;
    textLevel->SetText(std::to_string(GameDataManager::GetItemLevel(UnitId())));
    SetLock(!GameDataManager::GetItem(UnitId()));
    if (marks) SetButtons();
}

// A statue stands still.
void UICharacter::SetLock(bool locked) {
    objectLock->SetActive(locked);
    grayScaleUI->Set(locked);
    // The lock icon and the grey need no unit, but the colour, picture and frames below come from
    // the row.
    if (!UnitData) return;
    imageBack->Color = locked ? Theme::Stone : UnitColor(*UnitData);
    imageCharacter->Sprite = UnitPicture(*UnitData, locked);
    uiAnimation->SetSprites(locked ? std::vector<const Sprite*>()
                                   : Data::ResourceManager::Instance().GetUnitSprites(*UnitData, "Idle"));
}

void UICharacter::OnClicked() {
    // A plain card has no claim mark, so its presses go to OnClickedEvent. A handler that was not
    // set makes the press do nothing.
    const auto& action = buttonGet && buttonGet->ActiveSelf() ? OnClickedGetEvent : OnClickedEvent;
    if (action) action(*this);
}

void UICharacter::SetButtons() {
    // Cleared first, because the card may have shown a timer before. DrawTimeMark sets it again if
    // the new mark counts down.
    countsDown = false;
    const std::optional<HeroOffer> offer = HeroOffer::For(UnitId());
    // For is empty both for an owned hero and for one without a shop rule, so ownership is asked
    // again to tell them apart. The second case gives null, which hides all the marks below.
    const Node* const shown = offer                                ? DrawMark(*offer)
                              : GameDataManager::GetItem(UnitId()) ? buttonOwn
                                                                   : nullptr;
    for (Node* mark : marks->Children()) mark->SetActive(mark == shown);
}

// Fills in the mark that suits the offer and returns it without activating it; SetButtons does
// that.
Node* UICharacter::DrawMark(const HeroOffer& offer) {
    const auto progressOrClaim = [&](ProgressMark& mark) {
        mark.Draw(offer.Progress(), offer.Goal());
        return offer.IsReached() ? buttonGet : &mark.GetNode();
    };
    switch (offer.Condition()) {
        case HeroCondition::StageClear: return progressOrClaim(*buttonStageClear);
        case HeroCondition::WatchAds:
            textBtnAds->SetText(Format(Constant::STR_SLUSH2, offer.Progress(), offer.Goal()));
            return offer.IsReached() ? buttonGet : buttonAds;
        case HeroCondition::WinStreak: return progressOrClaim(*buttonWinStreak);
        case HeroCondition::Pass: return buttonPass;
        case HeroCondition::Time: return DrawTimeMark(offer);
        case HeroCondition::BuyCash: DrawCashPrice(offer.Rule().ConditionString); return buttonBuyCash;
        case HeroCondition::BuyGold:
            textBtnGold->SetText(std::to_string(offer.Goal()));
            textBtnGold->Color = offer.PriceColor();
            // Enough gold does not turn this into the claim mark: the price stays, with a red dot,
            // and a press still goes to OnClickedEvent.
            objectReddotBuyGold->SetActive(offer.IsReached());
            return buttonBuyGold;
    }
    return nullptr;
}

// While the linked hero is missing, the mark shows that hero's face and a time that stands still.
// With a timer it shows the clock and counts down, and at zero it gives way to the claim mark.
// With neither there is no mark.
Node* UICharacter::DrawTimeMark(const HeroOffer& offer) {
    const bool waits = offer.WaitsForLinkHero();
    if (!waits && !offer.HasTimer()) return nullptr;
    if (!waits && offer.RemainTime() <= 0) return buttonGet;

    countsDown = !waits;
    buttonTimeActive->SetActive(!waits);
    buttonTimeLock->SetActive(waits);
    if (waits)
        imageBtnTime->Sprite = Data::ResourceManager::Instance().GetHeroFaceSprite(offer.Rule().LinkHero);
    textBtnTime->SetText(HeroOffer::TimeText(offer.RemainTime()));
    return buttonTime;
}

void UICharacter::DrawCashPrice(const std::string& productId) {
    const Data::ShopProductList* const product =
        Data::TableDataManager::Instance().GetShopProductList(productId);
    textBtnCash->SetText(product ? PriceTextOf(*product) : "No Table Data");
}

void UICharacter::Update() {
    const std::optional<HeroOffer> offer = countsDown ? HeroOffer::For(UnitId()) : std::nullopt;
    if (!offer) return;
    const double remainTime = offer->RemainTime();
    textBtnTime->SetText(HeroOffer::TimeText(remainTime));
    // The text is written before this test, so the zero is drawn too. The swap to the claim mark
    // is made by SetButtons, at the next Refresh.
    countsDown = remainTime > 0;
}

UICharacter* NeighbourCard(const std::vector<UICharacter*>& cards, int unitId, int step) {
    std::vector<UICharacter*> shown;
    // Hidden cards are left out first, so a step never lands on one, and a unit whose own card is
    // hidden gives null.
    std::ranges::copy_if(cards, std::back_inserter(shown),
                         [](const UICharacter* card) { return card->GetNode().ActiveSelf(); });
    const auto found = std::ranges::find(shown, unitId, &UICharacter::UnitId);
    if (found == shown.end()) return nullptr;
    // Adding the size keeps the index from going negative: with 4 cards, step -1 from the first
    // gives (0 - 1 + 4) % 4 = 3, the last. This holds for steps down to minus the number shown. An
    // empty list has returned above, so there is no division by zero.
    return shown[(found - shown.begin() + step + std::ssize(shown)) % std::ssize(shown)];
}

}  // namespace Brackmoor::Game
