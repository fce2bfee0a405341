/*
 * Puts single units and monsters on chosen tiles of the selected field, using the game's own
 * placing and spawning.
 */
#include "tools/autoplay/staging.h"

#include "game/battle/field/field_manager.h"
#include "game/battle/towers/tower_controller.h"
#include "game/battle/towers/tower_manager.h"
#include "game/common/pools/object_pool_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/monster_manager.h"

namespace Autoplay {

using namespace Brackmoor;
using namespace Brackmoor::Game;

Unit* PlaceUnit(const Data::Unit& kind, const Tile& tile) {
    // A legend covers a block of two by two cells, any other grade a single one.
    static const Data::GridsData oneCell{.Grids = {{0, 0}}}, block{.Grids = {{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    Node& object = *ObjectPoolManager::Instance().GetObject(TowerController::PoolName);
    TowerController& piece = *object.Get<TowerController>();
    piece.SetDatasForShop(kind.Grade == Data::UnitGrade::Legend ? block : oneCell, kind);
    object.SetLocalScale(1);
    object.SetPosition(tile.WorldPosition());
    if (StageSelectManager::Instance().SelectedTowerManager().PlacedTower(piece))
        return piece.Units().front();
    // A refused piece came from the pool too, and is released so that it does not linger on the
    // field.
    piece.Release();
    return nullptr;
}

Monster& SpawnMonsterOn(Tile& tile, const MonsterInfo& info) {
    TileList& spawns = StageSelectManager::Instance().SelectedFieldManager().SpawnTile;
    // The field's spawn list holds just this tile during the call, which leaves the spawner no
    // other choice. The real list has to be put back before the wave goes on.
    TileList kept = std::exchange(spawns, {&tile});
    Monster& monster = *MonsterManager::Instance().SpawnMonster(info, 0);
    spawns = std::move(kept);
    return monster;
}

}  // namespace Autoplay
