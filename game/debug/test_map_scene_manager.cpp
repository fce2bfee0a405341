/*
 * Prepares the scene and draws the field asked for. StartUp loads the tables, adds a disabled
 * GameSceneManager to hold the chosen stage, and fills in starting numbers before it lifts the
 * loading cover. After that, one button draws a stage from the tables and the other an empty field
 * of the typed size.
 */
#include "game/debug/test_map_scene_manager.h"

#include "engine/core/strings.h"
#include "game/battle/field/camera_manager.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/towers/tower_manager.h"
#include "game/common/localization/localization_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/startup/korvin_package_manager.h"

namespace Brackmoor::Test {
using namespace Game;

namespace {

// Beyond it the cameras and the scenery have nothing to offer.
constexpr int LongestSide = 19;

// Text that does not parse counts as 0, which the size check below turns away.
int NumberIn(const InputField& field) {
    return ParseInteger(field.GetText()).value_or(0);
}

}  // namespace

Task<> TestMapSceneManager::StartUp() {
    // The download's popups are written in these.
    LocalizationManager::Instance().LoadPreLocalization();
    co_await KorvinPackageManager::InitNimbra();
    co_await KorvinPackageManager::DownloadTable();
    // It only holds the stage: started, it would begin a play.
    GetNode().AddChild("GameSceneManager").Add<GameSceneManager>().SetEnabled(false);
    for (InputField* field : {inputFieldChapter, inputFieldStage}) field->SetText("1");
    for (InputField* field : {inputFieldWidth, inputFieldHeight}) field->SetText("5");
    objecetLoading->SetActive(false);
}

void TestMapSceneManager::OnClickedCreateMap() {
    const Data::Stage* const stage =
        Data::TableDataManager::Instance().GetStage(NumberIn(*inputFieldChapter), NumberIn(*inputFieldStage));
    if (stage) Run(CreateMap(stage));
}

// Not a coroutine: it hands the drawing task back without awaiting it, so the camera is preset
// without waiting for the drawing to finish. The stage is set on the GameSceneManager before
// drawing begins.
Task<> TestMapSceneManager::CreateMap(const Data::Stage* stage) {
    GameSceneManager::Instance().SetStage(stage->Chapter, stage->StageNumber);
    Task<> drawing = stageController->DrawStage(stage, 0, 0);
    stageController->CameraManager->PresetMainCam();
    return drawing;
}

void TestMapSceneManager::OnClickedCreateMapBySize() {
    const int width = NumberIn(*inputFieldWidth), height = NumberIn(*inputFieldHeight);
    // Each side must be 1 to 19: 19 by 5 passes, while 20 by 5 or 0 by 5 is ignored. Testing this
    // first leaves the present field untouched when the input is refused.
    if (std::min(width, height) < 1 || std::max(width, height) > LongestSide) return;
    // An empty field belongs to no stage, so the towers and the stage set by an earlier drawing
    // are cleared before the tiles are made.
    stageController->TowerManager->Release();
    stageController->StageTable = nullptr;
    GameSceneManager::Instance().SetStage(-1, -1);
    stageController->CameraManager->SetMapSizeMainCam(width, height, true);
    stageController->CameraManager->ResetCameraPos(0);
    Run(stageController->FieldManager->CreateTiles(width, height));
}

}  // namespace Brackmoor::Test
