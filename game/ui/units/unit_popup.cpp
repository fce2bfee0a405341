/*
 * Fills the unit screen and runs its offer for a hero. Show and ShowForViewer store the id and
 * call DrawInfo, which clears the last offer, draws the unit and passes any offer on to the
 * drawing method for its condition. A timed offer also starts a routine that redraws the countdown
 * until it ends. The buttons only call the actions that the opener has set.
 */
#include "game/ui/units/unit_popup.h"

#include "engine/core/waits.h"
#include "game/common/localization/localization_manager.h"
#include "game/data/assets/resource_manager.h"
#include "game/data/player/game_data_manager.h"
#include "game/ui/cards/unit_art.h"
#include "game/ui/heroes/hero_reward_popup.h"
#include "game/ui/kit/theme.h"
#include "game/ui/popups/popup_manager.h"

namespace Brackmoor::Game {
namespace {

// "Requires Queen", in the order that the language has.
std::string RequirementText(int linkHero) {
    using enum LocalizationLanguage;
    const std::string word = Localize("Common_Requirement"),
                      name = Localize(Format("Unit_Name_{0}", linkHero));
    const LocalizationLanguage language = LocalizationManager::Instance().GetCurrentSystemLanguage();
    // English and Chinese put the word first; the other languages put the name first.
    return language == EN || language == ZH_CN || language == ZH_TW ? word + " " + name : name + " " + word;
}

}  // namespace

void UnitPopup::Awake() {
    BasePopup::Awake();
    // Each runs a copy, since an action may set the actions anew.
    const auto bind = [](UIButton& button, const auto& action, const auto&... arguments) {
        // The action and the id are captured by reference to the members, so a click uses the
        // values of that moment and not those at Awake.
        button.OnClick.Add([&] {
            if (const auto copy = action) copy(arguments...);
        });
    };
    bind(*buttonPrev, OnPrev, unitId);
    bind(*buttonNext, OnNext, unitId);
    bind(*buttonTimeLock, OnTimeLock);
    bind(*buttonBuyGold, OnBuyGold);
    bind(*buttonGet, OnGet);
}

void UnitPopup::Show(int id, bool preview) {
    // ShowForViewer does not touch the browsing buttons, so they are set here for both values of
    // the flag.
    ShowForViewer(id);
    buttonPrev->GetNode().SetActive(!preview);
    buttonNext->GetNode().SetActive(!preview);
}

void UnitPopup::ShowForViewer(int id) {
    unitId = id;
    DrawInfo();
}

void UnitPopup::PlayGetUnit() {
    PopupManager::Instance().OpenPopup<HeroRewardPopup>().Show(unitId);
}

void UnitPopup::DrawInfo() {
    // Has to come first: a countdown still running for the previous unit would go on writing into
    // the texts of this one.
    Stop(timer);
    for (Node* part : offers->Children()) part->SetActive(false);
    const Data::Unit* const row = UnitRowOf(unitId);
    // An id without a row leaves the last picture and texts in place, with the offers already
    // hidden.
    if (!row) return;

    // A unit without an item in the player's data counts as locked, which changes its picture and
    // turns the glow to stone.
    const bool isLock = !Data::GameDataManager::GetItem(unitId);
    imageUnit->SetSprite(UnitPicture(*row, isLock));
    imageGlow->Color = isLock ? Theme::Stone : UnitColor(*row);
    textUnitLevel->SetText(Localize("Common_Level", Data::GameDataManager::GetItemLevel(unitId)));
    textUnitName->SetText(Localize(row->NameId));
    textUnitDes->SetText(Localize(row->DescriptionId));
    slots->Draw(row->AttackPower, row->AttackSpeed, row->AttackRange);
    if (const std::optional<HeroOffer> offer = HeroOffer::For(unitId)) DrawOffer(*offer);
}

void UnitPopup::DrawOffer(const HeroOffer& offer) {
    switch (offer.Condition()) {
        case Data::HeroCondition::WinStreak: return DrawProgress(offer, *WinStreakpanel, *objectWinStreak);
        case Data::HeroCondition::StageClear: return DrawProgress(offer, *StageClearpanel, *objectStageClear);
        case Data::HeroCondition::Time: return DrawTimeLock(offer);
        case Data::HeroCondition::BuyGold:
            buttonBuyGold->GetNode().SetActive(true);
            textGold->SetText(std::to_string(offer.Goal()));
            textGold->Color = offer.PriceColor();
            return;
        default: return;
    }
}

void UnitPopup::DrawProgress(const HeroOffer& offer, Node& panel, ProgressMark& progress) {
    panel.SetActive(true);
    progress.Draw(offer.Progress(), offer.Goal());
    // The mark and the button share the lower part of the plate, so exactly one of them is shown.
    progress.GetNode().SetActive(!offer.IsReached());
    buttonGet->GetNode().SetActive(offer.IsReached());
}

void UnitPopup::DrawTimeLock(const HeroOffer& offer) {
    contentsTimeLock->SetActive(true);
    // Both covers start hidden; the countdown routine alone turns them on.
    objectTimeSkipLock->SetActive(false);
    objectEndTime->SetActive(false);
    objectHeroLock->SetActive(offer.WaitsForLinkHero());
    textTimeLock->SetText(HeroOffer::TimeText(offer.RemainTime()));
    textTimeSkip->SetText(Localize("Common_SkipTime", offer.SkipHours()));
    if (offer.WaitsForLinkHero()) {
        imageHeroLock->Sprite = Data::ResourceManager::Instance().GetHeroFaceSprite(offer.Rule().LinkHero);
        HeroLocktext->SetText(RequirementText(offer.Rule().LinkHero));
    }
    // Started last, so that the hiding above cannot undo what the routine shows. Its id is kept
    // for DrawInfo to stop it.
    if (offer.HasTimer()) timer = StartRoutine(DoUpdateTime(offer));
}

// Takes the offer by value because the routine outlives the one in DrawInfo, which ends with that
// call.
Task<> UnitPopup::DoUpdateTime(HeroOffer offer) {
    while (offer.RemainTime() > 0) {
        textTimeLock->SetText(HeroOffer::TimeText(offer.RemainTime()));
        // The grey cover stays over the button while the wait before another skip lasts.
        objectTimeSkipLock->SetActive(offer.SkipCoolTime() > 0);
        textCoolTimeSkip->SetText(HeroOffer::TimeText(offer.SkipCoolTime()));
        co_await DelayGame(1);
    }
    // Writes zero itself, since the loop ends without drawing the last value.
    textTimeLock->SetText(HeroOffer::TimeText(0));
    objectTimeSkipLock->SetActive(false);
    objectEndTime->SetActive(true);
}

}  // namespace Brackmoor::Game
