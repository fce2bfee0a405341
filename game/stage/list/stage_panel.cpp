/*
 * Joins the stage list to its two buttons and keeps both in step with the player's progress. Init
 * fills the list once, and when the list reports that it is set up, further calls become a
 * Refresh. Refresh redraws the list and the start button, then looks up the current stage's row to
 * hand out its units. The list's tasks are started with Run and not awaited, so the lines after
 * them must not count on a finished list.
 */
#include "game/stage/list/stage_panel.h"

#include "game/common/localization/localization_manager.h"
#include "game/data/player/game_data_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/units/new_unit_popup.h"

namespace Brackmoor::Game {

using Data::GameDataManager;

StagePanel& StagePanel::Build(Node& parent, std::string name) {
    Node& root = AddRect(parent, std::move(name)).GetNode();
    StagePanel& panel = root.Add<StagePanel>();
    panel.stageListPanel = &StageListView::Build(root, "stageListPanel");
    panel.stageListPanel->GetRect().StretchAcross(Alignment::Center, 0, 700);

    panel.buttonGameStart = &Kit::TextButton(root, "buttonGameStart", Kit::Tone::Green);
    Kit::RectOf(*panel.buttonGameStart).Place({0, -460}, {560, 140});
    // The panel starts no stage itself: whoever listens to the event does.
    panel.buttonGameStart->OnClick.Add([&panel] { panel.OnClickedGameStartEvent.Raise(); });
    panel.buttonCurrentStage = &Kit::IconButton(root, "buttonCurrentStage", Kit::Tone::Blue, "icon_flag");
    Kit::RectOf(*panel.buttonCurrentStage).Place({400, -460}, {128, 128});
    panel.buttonCurrentStage->OnClick.Add([&panel] { panel.stageListPanel->OnClickCurrentStage(false); });
    return panel;
}

void StagePanel::Init() {
    if (stageListPanel->IsInit()) return Refresh();
    constexpr int CardsBefore = 4;
    constexpr std::size_t CardCount = 6;
    DrawStartButton();
    auto stages = StageListView::GetStages(GameDataManager::GetCurrentStage() - CardsBefore, INT_MAX);
    // With stage 20 current the cards are 16 to 21: four before it, itself and one after. The min
    // keeps resize from padding the list when fewer than six rows are left.
    stages.resize(std::min(stages.size(), CardCount));
    Run(stageListPanel->SetStages(std::move(stages)));
}

void StagePanel::Refresh() {
    Run(stageListPanel->Refresh(false));
    DrawStartButton();
    const Data::Stage* const row = Data::TableDataManager::Instance().GetStage(
        GameDataManager::GetCurrentChapter(), GameDataManager::GetCurrentStage());
    // Without a row for the current stage nothing is added, and the popup opens only when
    // AddNewUnits returns true.
    if (std::vector<int> added; row && GameDataManager::AddNewUnits(row->NewUnits, added))
        PopupManager::Instance().OpenPopup<NewUnitPopup>().Show(added);
}

void StagePanel::GetMoreStages() {
    Run(stageListPanel->AddStages(
        StageListView::GetStages(stageListPanel->MaxStage(), StageListView::PageLength), false));
}

void StagePanel::DrawStartButton() {
    buttonGameStart->SetText(Localize("PlayStage", GameDataManager::GetCurrentStage()));
}

}  // namespace Brackmoor::Game
