/*
 * Readies a stage for its table row: releases the towers, frames the camera, then builds the
 * tiles, which the caller awaits.
 */
#include "game/battle/field/stage_controller.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/battle/field/camera_manager.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/towers/tower_manager.h"

namespace Brackmoor::Game {

Task<> StageController::DrawStage(const Data::Stage* stageTable, int addMapSize, float addMapPos) {
    StageTable = stageTable;
    const Vec2Int size = MapSizeOf(*stageTable);
    TowerManager->Release();
    // The extra size widens only the view: an 11 by 11 map with 2 added is framed as 13 by 13 but
    // still built as 11 by 11.
    CameraManager->SetMapSize(size.x + addMapSize, size.y + addMapSize, false);
    CameraManager->ResetCameraPos(addMapPos);
    co_await FieldManager->CreateTiles(stageTable->MapId, size.x, size.y);
}

Vec2Int MapSizeOf(const Data::Stage& stage) {
    if (stage.MapSize.size() >= 2) return {stage.MapSize[0], stage.MapSize[1]};
    Log::ErrorOnce(Format("Stage {0}: MapSize needs a width and a height", stage.StringId));
    return {0, 0};
}

}  // namespace Brackmoor::Game
