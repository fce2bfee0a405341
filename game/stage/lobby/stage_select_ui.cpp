/*
 * Draws the lobby's display from values handed to it and opens the screens behind its buttons.
 * Awake wires the buttons and subscribes to red dot events; after that the Draw methods set
 * sprites, texts and visibility without looking up game data. A tap on the like button goes to
 * StageSelectManager, and its answer comes back through DrawThumbsUp. The win streak is the one
 * drawn value kept here.
 */
#include "game/stage/lobby/stage_select_ui.h"

#include "game/common/constant.h"
#include "game/common/localization/localization_manager.h"
#include "game/common/util.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/pass/pass_popup.h"
#include "game/ui/heroes/hero_popup.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/settings/setting_popup.h"
#include "game/ui/store/store_popup.h"
#include "game/ui/units/unit_info_panel.h"

namespace Brackmoor::Game {

using Data::GameDataManager;

void StageSelectUI::Awake() {
    unitToolTip->GetNode().SetActive(false);
    buttonThumbsUp->OnClick.Add([this] { OnClickedThumbsUp(); });
    buttonSettings->OnClick.Add([] { PopupManager::Instance().OpenPopup<SettingPopup>().Show(); });
    buttonHero->OnClick.Add([] { PopupManager::Instance().OpenPopup<HeroPopup>().Show(); });
    buttonShop->OnClick.Add([] { PopupManager::Instance().OpenPopup<StorePopup>().Show(); });
    buttonPass->OnClick.Add(
        [] { PopupManager::Instance().OpenPopup<PassPopup>().Show(GameDataManager::GetCurrentChapter()); });
    // Whoever raises this event has the dots worked out afresh from the player's data.
    EventManager::Add_Event(EventType::Update_RedDots, *this,
                            [this](const EventArgs& args) { RefreshRedDots(args); });
}

// A pass event skips the hero dot and a hero event skips the pass dot; a different kind refreshes
// both.
void StageSelectUI::RefreshRedDots(const EventArgs& args) {
    const auto kind = args.Get<Data::RedDotKind>(0);
    if (kind != Data::RedDotKind::RedDot_Get_Pass)
        buttonHero->SetRedDot(GameDataManager::PossibleGetHeroUnits());
    if (kind != Data::RedDotKind::RedDot_Get_Hero)
        buttonPass->SetRedDot(GameDataManager::PossibleGetPassReward(1));
}

void StageSelectUI::DrawProfile(const Sprite* sprite, std::string stringId) {
    imageProfile->Sprite = sprite;
    localTextName->SetText(std::move(stringId));
}

void StageSelectUI::DrawThumbsUp(bool on, int count) {
    objectThumbsUp->SetActive(on);
    // A count of 0 leaves the number blank.
    textThumbsUp->SetText(count > 0 ? std::to_string(count) : "");
}

void StageSelectUI::OnClickedThumbsUp() {
    StageSelectManager& lobby = StageSelectManager::Instance();
    // While the ring is snapping the centred stage is changing, so a like could land on the wrong
    // one.
    if (lobby.IsSnapping()) return;
    const auto [liked, count] = lobby.OnClickedThumbsUp();
    // With a count of 12, say, the answered state is drawn as it is. With 0 the icon is flipped
    // from what it shows now and no number appears.
    DrawThumbsUp(count > 0 ? liked : !objectThumbsUp->ActiveSelf(), count);
}

const char* StageSelectUI::GetHexColorByWinStreak(int value) {
    constexpr std::array colors{Constant::WinStreak_01, Constant::WinStreak_02, Constant::WinStreak_03,
                                Constant::WinStreak_04, Constant::WinStreak_05};
    // A new colour every 3 wins: 0 to 2 take the first, 3 to 5 the second, and 12 or more the
    // fifth. The clamp keeps large and negative values inside the array.
    return colors[std::clamp(value / 3, 0, 4)];
}

void StageSelectUI::DrawWinStreak(int value) {
    // Stored before DrawWinStreakText, which reads the member and takes no argument.
    winStreak = value;
    objWinStreak->SetActive(value > 0);
    DrawWinStreakText();
    objWinStreakColor->Color = Util::TryParseHtmlString(GetHexColorByWinStreak(value));
}

void StageSelectUI::DrawWinStreakText() {
    textWinStreak->SetText(Localize("Common_WinStreak", winStreak));
}

void StageSelectUI::DrawWinStreakEvent(int currentValue, int goalValue) {
    // The text below is set even when the goal hides the node.
    objWinStreakEvent->SetActive(goalValue > 0);
    textWinStreakEvent->SetText(Format(Constant::STR_SLUSH2, currentValue, goalValue));
}

void StageSelectUI::DrawWinCount(int count) {
    textWinCount->SetText(std::to_string(count));
}

void StageSelectUI::ShowUnitTooltip(int unitId, Vec2 position, Vec2 offset) {
    const Data::Unit* const unit = Data::TableDataManager::Instance().GetUnit(unitId);
    // An id without a row leaves the tooltip as it was.
    if (!unit) return;
    unitToolTip->Show(Localize(unit->NameId), Localize(unit->DescriptionId), unit->AttackPower,
                      unit->AttackSpeed, unit->AttackRange);
    unitToolTip->SetPosition(position, offset);
}

}  // namespace Brackmoor::Game
