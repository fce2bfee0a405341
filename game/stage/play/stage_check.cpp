/*
 * Finds the first fault that would keep a stage from being played, writes it to the log and
 * reduces it to a yes or no. The order of the checks matters: the map is scanned last, because the
 * scan indexes MapSize, whose length the first check has tested.
 */
#include "game/stage/play/stage_check.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/battle/field/tile.h"
#include "game/data/tables/table_data_manager.h"

namespace Brackmoor::Game {
namespace {

// Searches one tile beyond the map's size on the far sides: with a width of 5, x runs from 0 to 6,
// so the ring around 1 to 5 counts too.
bool MapHas(const Data::Stage& stage, int kind) {
    for (int y = 0; y <= stage.MapSize[1] + 1; ++y) {
        for (int x = 0; x <= stage.MapSize[0] + 1; ++x) {
            if (Data::TableDataManager::Instance().GetMapTileKind(stage.MapId, x, y) == kind) return true;
        }
    }
    return false;
}

const char* FaultOf(const Data::Stage& stage) {
    if (stage.MapSize.size() < 2) return "MapSize needs a width and a height";
    if (stage.UnitCount.size() < 2) return "UnitCount needs two values";
    if (stage.MonSpawn <= 0) return "MonSpawn is not above 0";
    if (Data::TableDataManager::Instance().GetUnits(stage.UseUnit).empty()) return "UseUnit names no unit";
    if (!MapHas(stage, TileKind::Spawn) || !MapHas(stage, TileKind::Goal))
        return "its map lacks a spawn or a goal";
    return nullptr;
}

}  // namespace

bool CheckPlayable(const Data::Stage* stage) {
    const char* const fault = stage ? FaultOf(*stage) : "it has no Stage row";
    if (fault)
        Log::Error(
            Format("The stage {0} cannot be played: {1}", stage ? stage->StringId : "asked for", fault));
    return !fault;
}

}  // namespace Brackmoor::Game
