// What one action row does to one target.
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/battle/heroes/unit.h"
#include "game/battle/units/action_fields.h"
#include "game/stage/play/game_scene_manager.h"

namespace Brackmoor::Game {
namespace {

// Rows that run further rows may go this deep. Any deeper, and they can only be naming each other.
constexpr int DeepestAction = 4;

// A Probability of p applies p + 1 times in a hundred.
bool RollsInFavour(const Data::Actions& row) {
    return row.Probability > 99 || row.Probability >= GameSceneManager::Instance().GetRandom(0, 100);
}

}  // namespace

// A flat part, scaled by the hero's bonuses, and a share of its power in hundredths.
float Unit::DamageOf(const Data::Actions& row) const {
    return PowerFactor() * static_cast<float>(FieldOf(row, row.IntFields)) +
           AttackPower() * FieldOf(row, row.FloatFields) / 100;
}

void Unit::ApplyUnitAction(UnitBase& target, const Data::Actions& row, int depth) {
    if (!RollsInFavour(row)) return;
    UnitAttack->NoteTargetPositions();
    switch (row.ActionType) {
        case Data::ActionType::Damage: return target.Damaged(DamageOf(row), row.TargetEffect, row.Attribute);
        case Data::ActionType::RepeatToTarget: return target.AddRepeatAction(*this, row);
        case Data::ActionType::Action: return RunFurtherActions(row, depth);
        case Data::ActionType::StatusEffect:
            if (auto effect = Game::StatusEffect::From(row)) {
                effect->StatusValue += SumOf(Data::StatusEffectType::BuffPower);
                target.StatusEffect(*effect, row.TargetEffect);
            }
            return;
        default: return;
    }
}

// This row's target columns choose whom the rows it names are applied to.
void Unit::RunFurtherActions(const Data::Actions& row, int depth) {
    if (depth >= DeepestAction)
        return Log::ErrorOnce(Format("The Actions row \"{0}\" runs itself", row.StringId));
    for (const Data::Actions* further : FindActions(row.StringFields)) {
        for (UnitBase* target : UnitAttack->FindTarget(*this, row, AttackRange())) {
            ApplyUnitAction(*target, *further, depth + 1);
        }
    }
}

void Unit::ApplyUnitAction(Game::Tile& targetTile, const Data::Actions& row) {
    if (row.ActionType == Data::ActionType::Damage) targetTile.Damaged(DamageOf(row));
}

}  // namespace Brackmoor::Game
