#include "game/stage/lobby/stage_select_view.h"

#include "game/common/constant.h"
#include "game/common/localization/localization_manager.h"
#include "game/common/util.h"
#include "game/data/assets/resource_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/ui/cards/ui_item.h"
#include "game/ui/cards/ui_unit.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {
namespace {

// Up to this many unit cards stand side by side at their own width; more share the row.
constexpr float CardsAtFullWidth = 5;
// A card's tooltip stands this far above the card.
constexpr Vec2 TooltipLift{0, 50};

}  // namespace

void StageSelectView::Awake() {
    buttonPlay->OnClick.Add([this] { OnClickedPlay.Raise(); });
    buttonAds->OnClick.Add([this] {
        if (!WatchedAds) OnClickedAds.Raise();
    });
}

// A panel that is wholly off the screen is not worth laying out or drawing.
void StageSelectView::SetY(float y) {
    GetRect().SetAnchoredPosition({0, y});
    GetNode().SetActive(std::abs(y) < GetRect().Height());
}

void StageSelectView::Show(const Data::Stage* stage) {
    stageTable = stage;
    isAd = false;
    RefreshPanel();
    if (!stage) return;
    DrawInfo();
    Stop(drawing);
    drawing = Run(DrawStage());
}

void StageSelectView::ShowAds(int itemId, int itemValue) {
    stageTable = nullptr;
    isAd = true;
    WatchedAds = false;
    AdsReward = {itemId, itemValue};
    adsRewardItem->SetItem(itemId, itemValue);
    RefreshPanel();
}

void StageSelectView::RefreshPanel() {
    objectStage->SetActive(stageTable != nullptr);
    objectAds->SetActive(isAd);
    objectLock->SetActive(IsLock());
}

// A panel's stage number is drawn with the rest of its information, and nothing changes it in between, so a
// request to redraw it has nothing to do.
void StageSelectView::RefreshStageText() {}

void StageSelectView::DrawInfo() {
    textStage->SetText(std::to_string(stageTable->StageNumber));
    textSuccessRate->SetText(Format(Constant::STR_RATE, stageTable->SuccessRate));
    DrawDifficulty();
    imagePlayBtn->Color = Util::GetColorLevel(stageTable->SuccessRate);

    const std::vector<int>& reward = stageTable->ClearReward;
    const bool hasReward = reward.size() >= 2;
    imgReward->Sprite = hasReward ? Data::ResourceManager::Instance().GetItemSprite(reward[0]) : nullptr;
    textReward->SetText(
        !hasReward ? ""
                   : Format(reward[0] == static_cast<int>(Data::ItemKind::Gold) ? "{0}" : Constant::STR_COUNT,
                            reward[1]));

    units.HideAll();
    for (const int id : stageTable->UseUnit) {
        UIUnit& card = units.Take();
        Kit::RectOf(card).SetWidth(
            UIUnit::Size.x *
            std::min(1.0f, CardsAtFullWidth / static_cast<float>(stageTable->UseUnit.size())));
        card.Show(id);
        card.OnClick.Clear();
        card.OnClick.Add([&card](int unitId) {
            StageSelectManager::Instance().ShowUnitTooltip(unitId, card.GetNode().Position(), TooltipLift);
        });
    }
}

void StageSelectView::DrawDifficulty() {
    if (!stageTable) return;
    textDifficulty->SetText(Localize(Format("Difficulty_{0}", Util::GetLevel(stageTable->SuccessRate))));
}

Task<> StageSelectView::DrawStage() {
    objLoading->SetActive(true);
    rawImage->GetNode().SetActive(false);
    co_await stageController->DrawStage(stageTable, StageSelectManager::AddMapSize,
                                        StageSelectManager::AddMapPos);
    objLoading->SetActive(false);
    rawImage->GetNode().SetActive(true);
}

}  // namespace Brackmoor::Game
