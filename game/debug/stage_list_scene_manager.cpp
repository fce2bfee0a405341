/*
 * Builds a scene that shows the stage list above a chapter card, and fills both from the
 * downloaded tables. Build creates the nodes, wires the clicks and stores the pointers that
 * StartUp later uses. StartUp waits for the tables, fills the two views and then lifts the loading
 * cover. Clicks do not start a game: they move the list or show a stage's name as a toast.
 */
#include "game/debug/stage_list_scene_manager.h"

#include "engine/render/camera.h"
#include "game/common/localization/localization_manager.h"
#include "game/data/player/game_data_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/ui/popups/popup_manager.h"

namespace Brackmoor::Test {
using namespace Game;

namespace {

// A lookup that finds no stage gives null, and then no toast is shown.
void ShowStageName(const Data::Stage* stage) {
    if (stage) PopupManager::Instance().ShowToast(Localize(stage->NameId));
}

void ShowStageName(int tableId) {
    ShowStageName(Data::TableDataManager::Instance().GetStageForID(tableId));
}

UIButton& AddArrow(Node& parent, std::string name, std::string_view icon, float x) {
    UIButton& button = Kit::IconButton(parent, std::move(name), Kit::Tone::Blue, icon);
    Kit::RectOf(button).Place({x, 0}, {120, 120});
    return button;
}

}  // namespace

void StageListSceneManager::Build(Node& scene) {
    scene.AddChild("MainCamera").Add<Camera>().Background = Theme::Outline;
    auto& self = scene.AddChild("StageListSceneManager").Add<StageListSceneManager>();
    Node& canvas = AddCanvas(scene, "StageListCanvas").GetNode();

    self.stagePanel = &StagePanel::Build(canvas, "StagePanel");
    RectTransform::Of(self.stagePanel->GetNode()).Place({0, 560}, {1080, 960});
    self.stageListView = self.stagePanel->GetNode().GetInChildren<StageListView>();
    // The chapter and stage are read at the click, not when the scene is built, since the player's
    // data may not be loaded yet at that point.
    self.stagePanel->OnClickedGameStartEvent.Add([] {
        ShowStageName(Data::TableDataManager::Instance().GetStage(Data::GameDataManager::GetCurrentChapter(),
                                                                  Data::GameDataManager::GetCurrentStage()));
    });
    self.stageListView->OnClickedCurrentStage.Add([](int tableId) { ShowStageName(tableId); });
    Node& arrows = AddRect(self.stagePanel->GetNode(), "arrows").GetNode();
    AddArrow(arrows, "buttonLeft", "icon_left", -470).OnClick.Add([&self] {
        self.stageListView->OnClickLeft();
    });
    AddArrow(arrows, "buttonRight", "icon_right", 470).OnClick.Add([&self] {
        self.stageListView->OnClickRight();
    });

    self.chapter = &UIChapter::Build(canvas, "UIChapter");
    RectTransform::Of(self.chapter->GetNode()).Place({0, -520}, {1000, 1020});

    // Covers the canvas while the two views are still unfilled; StartUp hides it as its last step.
    self.objecetLoading = &AddFill(canvas, "objecetLoading", Theme::Outline).GetNode();
    Kit::Spinner(*self.objecetLoading, "spinner").GetRect().Place({0, 0}, {160, 160});
}

Task<> StageListSceneManager::StartUp() {
    // The download's popups are written in these.
    LocalizationManager::Instance().LoadPreLocalization();
    // Both steps are awaited before anything is filled, because FillChapter reads the stages from
    // the tables.
    co_await KorvinPackageManager::InitNimbra();
    co_await KorvinPackageManager::DownloadTable();
    stagePanel->Init();
    FillChapter();
    objecetLoading->SetActive(false);
}

// The stages not yet reached are locked.
void StageListSceneManager::FillChapter() {
    const int current = Data::GameDataManager::GetCurrentChapter();
    const auto stages = Data::TableDataManager::Instance().GetStages(current);
    // Passes a stage chosen on the card on to the list, by its table id.
    chapter->SetChapter(current, stages, [this](int tableId) { stageListView->OnClickStage(tableId); });
    for (const Data::Stage* stage : stages) {
        // With the player at stage 5, stages up to 5 are open and 6 is the first locked one.
        chapter->GetButton().SetStage(*stage, stage->StageNumber > Data::GameDataManager::GetCurrentStage(),
                                      [this](int tableId) { chapter->OnClickStage(tableId); });
    }
}

}  // namespace Brackmoor::Test
