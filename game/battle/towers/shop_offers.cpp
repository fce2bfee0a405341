// How the shop's offers are drawn.
#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/towers/tower_manager.h"
#include "game/battle/towers/tower_shop_manager.h"
#include "game/data/assets/resource_manager.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"

namespace Brackmoor::Game {
namespace {

// One draw in ten may offer a legend.
constexpr int LegendChance = 10;
// After so many draws of shapes that are on offer already, the family counts as used up.
constexpr int ShapeDraws = 200;

// The pool must not be empty. An entry that is listed twice is twice as likely to be drawn.
template <class T>
T DrawFrom(const std::vector<T>& pool) {
    return pool[Random::Shared().Next(static_cast<int>(pool.size()))];
}

// What one pass over the slots has offered so far.
class Pass {
public:
    // Keeps a reference to the stock, which must outlive the pass. Repeated entries count as one
    // kind.
    explicit Pass(const std::vector<const Data::Unit*>& stock)
        : stock(stock), kindsInStock(std::set(stock.begin(), stock.end()).size()) {}

    // No kind is offered twice until every kind has been.
    std::pair<const Data::GridsData*, const Data::Unit*> Draw() {
        while (true) {
            const bool isLucky = Random::Shared().Next(100) < LegendChance;
            const std::vector<const Data::Unit*> legends =
                isLucky ? FreeLegends() : std::vector<const Data::Unit*>();
            const Data::Unit* const unit = DrawFrom(legends.empty() ? stock : legends);
            // The redrawing can end: while fewer units than kindsInStock have been offered, at
            // least one kind in stock is still new.
            if (units.size() < kindsInStock && units.contains(unit)) continue;
            units.insert(unit);
            // A lucky draw may repeat a shape, even when no legend was free and the unit came from
            // the stock.
            return {DrawShape(*unit, !isLucky), unit};
        }
    }

private:
    // The player's hero units that are neither on the field nor offered in this pass. There are
    // none when the field has no empty hero tile.
    std::vector<const Data::Unit*> FreeLegends() const {
        const StageSelectManager& lobby = StageSelectManager::Instance();
        if (!lobby.SelectedFieldManager().ExistEmptyHeroTile()) return {};
        auto legends = Data::TableDataManager::Instance().GetUnits(Data::GameDataManager::GetHeroUnits());
        std::erase_if(legends, [&](const Data::Unit* hero) {
            return units.contains(hero) || lobby.SelectedTowerManager().HasHero(hero->Id);
        });
        return legends;
    }

    const Data::GridsData* DrawShape(const Data::Unit& unit, bool mustBeNew) {
        for (int draws = 1;; ++draws) {
            const Data::GridsData* const shape =
                Data::ResourceManager::Instance().GetRandomGrid(unit.UnitGridType);
            // The tests run from left to right, so a shape that need not be new is not recorded in
            // shapeIds. A null shape is returned at once.
            if (!shape || !mustBeNew || shapeIds.insert(shape->Id).second || draws == ShapeDraws)
                return shape;
        }
    }

    const std::vector<const Data::Unit*>& stock;
    std::size_t kindsInStock;
    std::set<const Data::Unit*> units;
    std::set<int> shapeIds;
};

// Relative lots, not percentages: with only Common and Epic present, Common has 60 lots of 70.
// Other grades get none.
int WeightOf(Data::UnitGrade grade) {
    switch (grade) {
        case Data::UnitGrade::Common: return 60;
        case Data::UnitGrade::Rare: return 30;
        case Data::UnitGrade::Epic: return 10;
        default: return 0;
    }
}

}  // namespace

void TowerShopManager::RefreshShop() {
    const Data::Stage* const stage = GameSceneManager::Instance().StageData;
    const auto stock =
        stage ? Data::TableDataManager::Instance().GetUnits(stage->UseUnit) : Data::Rows<Data::Unit>();
    // Leaves before LetGo, so the present offers stay when there is nothing to draw from.
    if (stock.empty()) return;

    LetGo();
    DrawOffers(stock);
    // Draws again only when no slot at all has an offer that fits. Each redraw uses up one try,
    // and the count is not refilled here.
    for (; tryCountRefresh > 0 && std::ranges::all_of(Slots, &TileShopSlotController::IsImpossible);
         --tryCountRefresh)
        DrawOffers(stock);
}

void TowerShopManager::DrawOffers(const std::vector<const Data::Unit*>& stock) {
    // A new pass for each round, so what was offered before does not limit this one.
    Pass pass(stock);
    for (TileShopSlotController* slot : Slots) {
        // Without a shape, the slot is left as it is.
        if (const auto [shape, unit] = pass.Draw(); shape) slot->SetSlot(*shape, *unit);
    }
}

void TowerShopManager::SetCameraSize(float size) {
    for (const TileShopSlotController* slot : Slots) {
        if (slot->Tower) slot->Tower->GetNode().SetLocalScale(size);
    }
}

// In the order the list first names them, which orders the lots of a weighted draw.
std::vector<Data::UnitGrade> TowerShopManager::GetUnitGrades(std::span<const int> unitList) {
    std::vector<Data::UnitGrade> grades;
    for (const int id : unitList) {
        const Data::Unit* const unit = Data::TableDataManager::Instance().GetUnit(id);
        // Ids without a unit are skipped.
        if (unit && std::ranges::count(grades, unit->Grade) == 0) grades.push_back(unit->Grade);
    }
    return grades;
}

Data::UnitGrade TowerShopManager::GetRandomGrade() {
    const Data::Stage* const stage = GameSceneManager::Instance().StageData;
    const auto grades = stage ? GetUnitGrades(stage->UseUnit) : std::vector<Data::UnitGrade>();
    std::vector<Data::UnitGrade> lots;
    // Rare then Common gives 30 + 60 = 90 lots, where indexes 0 to 29 mean Rare.
    for (const Data::UnitGrade grade : grades) lots.insert(lots.end(), WeightOf(grade), grade);
    if (!lots.empty()) return DrawFrom(lots);
    // Reached when no grade has any weight, as with a list of legends alone: the last grade found
    // is returned, or None if there is none.
    return grades.empty() ? Data::UnitGrade::None : grades.back();
}

}  // namespace Brackmoor::Game
