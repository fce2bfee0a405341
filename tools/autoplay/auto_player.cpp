/*
 * Plays a stage through the same shop and scene managers that the game uses, one action a frame.
 * To place a piece, the fire of the standing units is summed for each cell, and every offer is
 * carried over every cell and rated by what a monster would then suffer between spawn and goal.
 * The best position is remembered while the offers are tried, and the winning drag is then
 * repeated and dropped. The managers are shared singletons, so a trial must let go of its piece
 * before the next one starts.
 */
#include "tools/autoplay/auto_player.h"

#include <algorithm>
#include <deque>

#include "engine/core/scheduler.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/heroes/unit.h"
#include "game/battle/towers/tile_shop_slot_controller.h"
#include "game/battle/towers/tower_controller.h"
#include "game/battle/towers/tower_manager.h"
#include "game/battle/towers/tower_shop_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/ui/popups/popup_manager.h"

namespace Autoplay {

using namespace Brackmoor;
using namespace Brackmoor::Game;

namespace {

// A number for each cell of the field.
class Grid {
public:
    // The two extra columns and rows make room for positions from 0 to FieldWidth() + 1, and
    // likewise in height. With a field 7 wide a row has 9 values, so the cell (3, 2) is number 21.
    // Positions are not checked.
    Grid(const FieldManager& field, float value)
        : width(field.FieldWidth() + 2),
          values(static_cast<std::size_t>(width) * (field.FieldHeight() + 2), value) {}
    float& operator[](const Tile* tile) {
        return values[tile->GridPosition.y * width + tile->GridPosition.x];
    }

private:
    int width;
    std::vector<float> values;
};

// What a monster suffers from each cell on, by the safest of the shortest ways to the goal.
Grid SufferedOnTheWayTo(const FieldManager& field, const Tile& goal, const TileList& covered, Grid& fire) {
    // Each step costs this much besides the fire, so a detour raises the rating even where no unit
    // reaches. A cell with a fire of 30 adds 42.
    constexpr float WorthOfAStep = 12;
    // A step count of -1 marks a cell not yet reached. A cell that no way reaches keeps the
    // largest float.
    Grid steps(field, -1), suffered(field, std::numeric_limits<float>::max());
    steps[&goal] = suffered[&goal] = 0;
    // A breadth-first search from the goal outwards. Cells leave the queue in order of their
    // distance, so the suffering of a cell is final before its neighbours build on it.
    for (std::deque open{&goal}; !open.empty(); open.pop_front()) {
        const Tile* const at = open.front();
        for (const auto& [direction, next] : field.GetNeighborTiles(*at)) {
            if (!next->IsMove() || std::ranges::count(covered, next) > 0) continue;
            if (steps[next] < 0) {
                steps[next] = steps[at] + 1;
                open.push_back(next);
            }
            // Only a step away from the goal counts, which keeps to the shortest ways. Where two
            // of them meet, the cheaper wins: 50 and 80 give 50.
            if (steps[next] > steps[at])
                suffered[next] = std::min(suffered[next], suffered[at] + fire[next] + WorthOfAStep);
        }
    }
    return suffered;
}

// Adds the unit's damage over time to each cell in its range: a power of 10 at a speed of 1.5 adds
// 15. Fire from several units adds up.
void AddFire(Grid& fire, const FieldManager& field, const Tile& from, const Data::Unit& unit) {
    const int range = static_cast<int>(unit.AttackRange) + from.RangeBonus();
    for (const Tile* tile : field.GetAttackRangeTiles(from, range, ShowsDiagonalRange(unit))) {
        fire[tile] += unit.AttackPower * unit.AttackSpeed;
    }
}

// What a monster would suffer on the way: mostly on the safest of its routes, and a little on the others.
float Rate(const FieldManager& field, Grid fire, const TileList& covered, const Data::Unit& unit) {
    // The grid was passed by value, so the candidate's fire does not leak into the next rating.
    for (const Tile* tile : covered) AddFire(fire, field, *tile, unit);
    float least = std::numeric_limits<float>::max(), total = 0;
    for (const Tile* goal : field.GoalTile) {
        Grid suffered = SufferedOnTheWayTo(field, *goal, covered, fire);
        for (const Tile* spawn : field.SpawnTile) {
            least = std::min(least, suffered[spawn]);
            total += suffered[spawn];
        }
    }
    // The lowest value plus the average: with one goal and two spawns that suffer 100 and 200, it
    // is 100 + 150 = 250.
    return least + total / static_cast<float>(field.GoalTile.size() * field.SpawnTile.size());
}

// The best drop so far. Slot stays null when no offer fits anywhere.
struct Move {
    TileShopSlotController* Slot = nullptr;
    Vec2 Position{0};
    float Rating = -1;
};

// Carries the slot's piece over every cell, so that the game's own rules say where it fits.
void TryOffer(TileShopSlotController& slot, const FieldManager& field, const Grid& fire, Move& best) {
    TowerShopManager& shop = TowerShopManager::Instance();
    shop.TowerFocusIn(slot, {0, 0});
    if (!shop.ChooseTowerController) return;
    const TowerController& piece = *shop.ChooseTowerController;
    // The offset from the first unit's cell to the piece's node. Added to a cell's position, it
    // puts the first unit, not the node, on that cell.
    const Vec2 grip =
        piece.GetNode().Position() - piece.Units().front()->UnitTile->TileTransforms.front()->Position();
    for (const Tile* tile : field.Tiles()) {
        piece.GetNode().SetPosition(tile->WorldPosition() + grip);
        TileList covered;
        if (!piece.GetCloseTiles(covered) || !field.CheckPossiblePlace(covered)) continue;
        const float rating = Rate(field, fire, covered, *piece.UnitData());
        // A tie keeps the earlier find.
        if (rating > best.Rating) best = {&slot, piece.GetNode().Position(), rating};
    }
    shop.LetGo();
}

}  // namespace

void PlaceOnePiece() {
    const StageSelectManager& lobby = StageSelectManager::Instance();
    const FieldManager& field = lobby.SelectedFieldManager();
    Grid fire(field, 0);
    for (const Unit* unit : lobby.SelectedTowerManager().GetUnits(false)) {
        const Tile* tile = field.GetCloseTile(unit->GetNode().Position(), false);
        if (tile && unit->IsActivate) AddFire(fire, field, *tile, *unit->UnitData);
    }

    TowerShopManager& shop = TowerShopManager::Instance();
    Move best;
    for (TileShopSlotController* slot : shop.Slots) TryOffer(*slot, field, fire, best);
    if (!best.Slot) return GameSceneManager::Instance().Trash();
    shop.TowerFocusIn(*best.Slot, {0, 0});
    shop.ChooseTowerController->GetNode().SetPosition(best.Position);
    // Held before the drop, because whether it was placed is read from the piece afterwards and
    // not through the shop.
    const Handle<TowerController> piece = shop.ChooseTowerController;
    shop.TowerFocusOut();
    // A drop that is refused after all would be tried again for ever.
    if (!piece->Placed) GameSceneManager::Instance().Trash();
}

Task<bool> PlayStage(Style style) {
    for (;; co_await NextFrame()) {
        GameSceneManager& play = GameSceneManager::Instance();
        const GameState state = play.GameState();
        if (state == GameState::GameResult) co_return play.Heart() > 0 && !play.Gaveup;
        // Before the first wave a play may ask whether to start the win-streak event.
        if (state != GameState::WaveReady && state != GameState::GameReady) continue;

        // The order matters: a tutorial is interrupted before popups are closed, and popups are
        // closed before anything is placed. In GameReady only popups are dealt with.
        if (state == GameState::WaveReady && TutorialManager::Instance().IsPlaying()) {
            TutorialManager::Instance().Interrupt();
        } else if (PopupManager::Instance().IsOpenPopup()) {
            PopupManager::Instance().CloseAllPopup();
        } else if (state == GameState::GameReady) {
            // This still waits for the next frame, since the loop's own step does the waiting.
            continue;
        } else if (play.RemainPlaceCount() <= 0) {
            play.WaveStart();
        } else {
            if (style == Style::BuildMaze) {
                PlaceOnePiece();
            } else {
                play.Trash();
            }
        }
    }
}

}  // namespace Autoplay
