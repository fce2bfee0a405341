/*
 * Carries a piece from its shop slot to the field under the player's finger. TowerFocusIn takes
 * hold of it, Update then moves it or ends the hold according to the touch, and TowerFocusOut or
 * LetGo finishes. ChooseTowerController tells whether a piece is held, and heldFrom and holdOffset
 * have meaning only during that time. The tiles marked on the last move are remembered, so that
 * the next one can restore those the piece has left. Whether it may be placed is the tower
 * manager's decision.
 */
#include "game/battle/towers/tower_shop_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/atlas.h"
#include "game/battle/field/camera_manager.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/field/tile_controller.h"
#include "game/battle/towers/tower_manager.h"
#include "game/common/constant.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/hud/game_ui_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {
namespace {

FieldManager& Field() {
    return StageSelectManager::Instance().SelectedFieldManager();
}

// What a tile that the piece has left shows again.
void RestoreMark(const Tile& tile, const Data::Unit& unit) {
    TileController& controller = *tile.TileController;
    // The kind of ground is judged first, then whether the tile is taken, then whether it is
    // special. A free special tile under a normal unit comes to the last test with false == true
    // and is marked impossible again.
    const bool isRightGround = unit.WaterPlace ? tile.TileSkillData->IsWater : tile.TileSkillData->IsPlace;
    if (!isRightGround) {
        if (!unit.WaterPlace && tile.HasBrokenRock()) {
            controller.ClearPossible();
        } else {
            controller.SetPossible(false);
        }
    } else if (!tile.IsPossiblePlace(unit.WaterPlace)) {
        controller.ClearPossible();
        controller.ShowAllyPlacedTile();
    } else {
        if ((unit.Grade == Data::UnitGrade::Legend) == tile.OnlySpecial()) {
            controller.ClearPossible();
        } else {
            controller.SetPossible(false);
        }
    }
}

// A buff under two tiles of the piece is listed once, and ids without a row are skipped. Special
// tiles give theirs to legends alone, as with the range bonus.
std::vector<const Data::Buff*> BuffsUnder(const TileList& covered, bool isLegend) {
    std::vector<const Data::Buff*> buffs;
    for (const Tile* tile : covered) {
        if (tile->OnlySpecial() && !isLegend) continue;
        for (const int id : tile->Buffs()) {
            const Data::Buff* const buff = Data::TableDataManager::Instance().GetBuff(id);
            if (buff && std::ranges::count(buffs, buff) == 0) buffs.push_back(buff);
        }
    }
    return buffs;
}

}  // namespace

void TowerShopManager::OnAwake() {
    objectGrid =
        &GetNode().AddChild("objectGrid").Add<Tilemap>(Constant::TileSize, Sorting{Constant::Str_Field, -20});
}

void TowerShopManager::Update() {
    if (!ChooseTowerController) return;
    const std::optional<Touch> touch = Input::GetTouch();
    // The drop happens on the first update without a touch, at the place where the last move left
    // the piece. A canceled touch goes straight to LetGo, with no attempt to place.
    if (!touch) {
        TowerFocusOut();
    } else if (touch->Phase == TouchPhase::Canceled) {
        LetGo();
    } else if (touch->Delta != Vec2(0) && touch->Phase != TouchPhase::Began) {
        UpdateMoveTower(touch->Position);
    }
}

void TowerShopManager::RerollForFree() {
    // The offers are on show only while the player is placing.
    if (ChooseTowerController || Slots.empty() || !Slots.front()->IsLive()) return;
    ResetTryCountRefresh();
    RefreshShop();
}

void TowerShopManager::TowerFocusIn(TileShopSlotController& slot, Vec2 worldPosition) {
    const std::vector<Unit*> units = slot.Tower ? slot.Tower->Units() : std::vector<Unit*>();
    if (TutorialManager::Instance().IsPlaying() || units.empty() || ChooseTowerController) return;
    const Unit& shown = *units[Random::Shared().Next(static_cast<int>(units.size()))];
    GameUIManager::Instance().DrawUnitInfo(shown);
    // The info is already drawn, so an offer that cannot be taken can still be read.
    if (slot.IsImpossible()) return;

    ChooseTowerController = slot.Tower;
    heldFrom = &slot;
    // It floats above the finger, at the size it will have on the field.
    const Data::GridsData& shape = *slot.Tower->GridData;
    // At a multiplier of 1 the lift is 2.2, at 2 it is 1.1. The subtraction below cancels the
    // shape's own offset: with LowYPos -1 and FirstPosition.y 0.5 it adds half a tile, which puts
    // a cell at y -1 exactly the lift above the finger.
    const float lift = 2.2f / StageSelectManager::Instance().SelectedCameraManager().CurrentOrthoMulti;
    holdOffset = {0,
                  lift - (static_cast<float>(shape.LowYPos()) + shape.FirstPosition.y) * Constant::TileSize};
    Node& piece = slot.Tower->GetNode();
    piece.SetLocalScale(1 / piece.Parent()->WorldScale().x);
    piece.SetPosition(worldPosition + holdOffset);

    slot.Tower->SetUISorting(true);
    ShowGrid();
    Field().ShowImpossiblePlaceTiles(*shown.UnitData);
    TutorialManager::Instance().HideFinger();
}

void TowerShopManager::ShowGrid() {
    const FieldManager& field = Field();
    objectGrid->GetNode().SetPosition(field.TransformTiles->Position() + field.GetTilePosition({0, 0}) -
                                      Constant::TileHalfSize);
    for (const Tile* tile : field.Tiles()) {
        if (tile->TileKind() >= 0 && !FieldManager::IsEnterOrExitTile(tile->TileKind()))
            objectGrid->SetTile(tile->GridPosition, RequireSprite("grid_cell"));
    }
}

// The piece hangs on the canvas, which grows and shrinks while the camera zooms.
void TowerShopManager::UpdateMoveTower(Vec2 finger) {
    Node& piece = ChooseTowerController->GetNode();
    piece.SetLocalScale(1 / piece.Parent()->WorldScale().x);
    piece.SetPosition(Camera::Main()->ScreenToWorldPoint(finger) + holdOffset);
    CheckMoveTowerTiles();
}

void TowerShopManager::CheckMoveTowerTiles() {
    const TowerController& tower = *ChooseTowerController;
    const Unit& first = *tower.Units().front();
    TileList covered;
    // GetCloseTiles fills the list even when it answers false, so a piece that does not fit still
    // marks the tiles it is over.
    const bool possible = tower.GetCloseTiles(covered) && Field().CheckPossiblePlace(covered);
    const TileList range = tower.GetAttackRangeTiles(covered);
    GameUIManager::Instance().DrawStatsUnitInfo(first, BuffsUnder(covered, first.IsLegend()));

    // With A and B covered before and B and C now, A gets its old mark back, and B and C are
    // marked anew below.
    for (const Handle<Tile>& tile : beforeCloseTiles) {
        if (tile && std::ranges::count(covered, tile.Get()) == 0) RestoreMark(*tile, *first.UnitData);
    }
    for (const Handle<Tile>& tile : beforeAttackRangeTiles) {
        if (tile && std::ranges::count(range, tile.Get()) == 0) tile->TileController->SetAttackRange(false);
    }
    for (const Tile* tile : covered) tile->TileController->SetPossible(possible);
    for (const Tile* tile : range) tile->TileController->SetAttackRange(true);
    beforeCloseTiles.assign(covered.begin(), covered.end());
    beforeAttackRangeTiles.assign(range.begin(), range.end());
}

void TowerShopManager::TowerFocusOut() {
    TowerController& tower = *ChooseTowerController;
    const bool isPlaced = StageSelectManager::Instance().SelectedTowerManager().PlacedTower(tower);
    if (isPlaced) {
        // LetGo looks at whether the slot still has its piece, so the slot must hear of the
        // placing first.
        heldFrom->PlacedTower();
    } else {
        // Takes the buffs of the tiles under the piece out of the shown stats again.
        GameUIManager::Instance().DrawStatsUnitInfo(*tower.Units().front(), {});
    }
    LetGo();
    SoundManager::Instance().PlayEffect(isPlaced ? "sfx_ingame_tile_place" : "sfx_ingame_tile_error");
    // Told last, when the hold is over and the marks are cleared.
    if (isPlaced) GameSceneManager::Instance().Placed();
}

void TowerShopManager::LetGo() {
    // A second call finds nothing held and does nothing, so the slot and the marks are dealt with
    // once for each hold.
    if (!std::exchange(ChooseTowerController, nullptr)) return;
    if (heldFrom->Tower) {
        heldFrom->Tower->SetUISorting(false);
        heldFrom->RetureTower();
    }
    objectGrid->ClearAllTiles();
    beforeCloseTiles.clear();
    beforeAttackRangeTiles.clear();
    Field().ClearHighlightTiles();
}

}  // namespace Brackmoor::Game
