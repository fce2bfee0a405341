// The panels that describe a touched unit or tile.
#include "game/battle/heroes/gate_keeper_unit.h"
#include "game/common/localization/localization_manager.h"
#include "game/stage/hud/game_ui_manager.h"
#include "game/stage/hud/tile_info_panel.h"
#include "game/ui/units/unit_info_panel.h"

namespace Brackmoor::Game {
namespace {

// Which of the three stats are shown as raised, and which as lowered.
struct Marks {
    // Separate bits, so that one number can hold several stats: attack and range raised together
    // give 1 | 4 = 5.
    static constexpr int Attack = 1, Speed = 2, Range = 4;
    int Up = 0, Down = 0;

    // A difference of zero leaves no mark. Marks add up, so a stat noted once as higher and once
    // as lower is in both sets.
    void Note(int stat, float difference) {
        if (difference > 0) Up |= stat;
        if (difference < 0) Down |= stat;
    }
};

}  // namespace

void GameUIManager::DrawUnitInfo(const Unit& unit) {
    const Data::Unit& row = *unit.UnitData;
    // Attack and speed are each judged twice, by the unit's added stats and by the current value
    // against its table row. Range goes by the added stat alone.
    Marks marks;
    marks.Note(Marks::Attack, unit.AddStats.AddAtkPower);
    marks.Note(Marks::Attack, unit.AttackPower() - row.AttackPower);
    marks.Note(Marks::Speed, unit.AddStats.AddAtkSpeed);
    marks.Note(Marks::Speed, unit.AttackSpeed() - row.AttackSpeed);
    marks.Note(Marks::Range, unit.AddStats.AddAtkRange);

    panelUnitInfo->Show(row, unit.UnitLevel, unit.IsActivate);
    panelUnitInfo->DrawStats(unit.AttackPower(), unit.AttackSpeed(), unit.AttackRangeForUI(), marks.Up,
                             marks.Down);
    // The cast gives null for other units, which then show no attack count.
    if (const auto* keeper = dynamic_cast<const GateKeeperUnit*>(&unit)) {
        panelUnitInfo->DrawCount(Localize(row.DescriptionId), keeper->GetAttackCount(),
                                 keeper->GetTotalAttackCount());
    }
}

// Redraws the stats as they would be with the given buffs, without touching the unit. It does not
// call Show, so the panel must already be showing this unit.
void GameUIManager::DrawStatsUnitInfo(const Unit& unit, std::span<const Data::Buff* const> buffs) {
    float attack = unit.AttackPower(), speed = unit.AttackSpeed(), range = unit.AttackRangeForUI();
    Marks marks;
    for (const Data::Buff* buff : buffs) {
        const auto value = static_cast<float>(buff->BuffValue);
        // Speed and attack buffs are percentages of the table value, not of the current one, so
        // several add up without compounding: with a table attack of 50, two buffs of 20 add 10
        // each. Range buffs are added as they are.
        if (buff->BuffKind == Data::BuffKind::AtkSpeed) speed += unit.UnitData->AttackSpeed * value * 0.01f;
        if (buff->BuffKind == Data::BuffKind::AtkRange) range += value;
        if (buff->BuffKind == Data::BuffKind::AtkPower) {
            attack += unit.UnitData->AttackPower * value * 0.01f;
            marks.Note(Marks::Attack, value);
        }
    }
    panelUnitInfo->DrawStats(attack, speed, range, marks.Up, marks.Down);
}

void GameUIManager::HideUnitInfo() {
    panelUnitInfo->Hide();
}

void GameUIManager::ShowTileInfo(const TileController& tile) {
    panelTileInfo->Show(tile);
}

void GameUIManager::HideTileInfo() {
    panelTileInfo->Hide();
}

}  // namespace Brackmoor::Game
