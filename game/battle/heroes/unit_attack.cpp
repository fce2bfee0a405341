/*
 * Finds targets for a hero, times its attacks and skills, and delivers their action rows. In Idle,
 * UpdateIdle tries Skill or Attack; either one holds its targets, starts a clip and lets the hero
 * change state. The blow itself falls later, when the clip's event calls AttackAction or
 * SkillAction, which pass over targets lost meanwhile and hand the rest to Deliver. The timers
 * only decide when the hero is Idle again. Attack and skill share the held targets and tiles, and
 * the attack count joins them: AttackAction raises it, a started skill resets it.
 */
#include "game/battle/heroes/unit_attack.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "game/battle/heroes/projectile.h"
#include "game/battle/heroes/sub_unit.h"
#include "game/common/pools/object_pool_manager.h"
#include "game/common/util.h"
#include "game/data/tables/table_data_manager.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {
namespace {

// A projectile carries the rows to the target; without one they are applied at once.
template <class Target>
void Deliver(Unit& unit, Target& target, const ActionList& rows, const Template* projectile) {
    if (Node* shot = ObjectPoolManager::Instance().GetObjectOrCreate(projectile)) {
        shot->SetPosition(unit.PositionShoot());
        return shot->Get<Projectile>()->Shot(unit, target, rows);
    }
    for (const Data::Actions* row : rows) unit.ApplyUnitAction(target, *row);
}

// An effect still showing is switched off first, so that switching it on counts as a fresh start.
void Replay(Node* effect) {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

// An attack speed of 0 makes the cool-down endless.
bool HasCooledDown(float& timer, const Unit& unit) {
    timer += Time::DeltaTime();
    // The speed is read on each call, so a bonus gained halfway shortens the wait under way: at 2
    // attacks a second, 0.5 seconds are enough. Testing it first keeps 0 out of the division.
    return unit.AttackSpeed() > 0 && timer >= 1 / unit.AttackSpeed();
}

// The row's int fields give the sub unit's id and, at index 1, how many to spawn. The owner holds
// each one so that its own BattleEnd and Release reach them.
void SpawnSubUnits(Unit& owner, const Data::Actions& row) {
    const Data::Unit* const kind = Data::TableDataManager::Instance().GetUnit(FieldOf(row, row.IntFields));
    for (int index = 0; index < FieldOf(row, row.IntFields, 1); ++index) {
        SubUnit* const unit = kind ? TakeUnit<SubUnit>(*kind) : nullptr;
        if (!unit) return Log::ErrorOnce(Format("The Actions row \"{0}\" names no sub unit", row.StringId));
        unit->SetSubUnit(*kind, owner, index);
        owner.AddSubUnit(*unit);
    }
}

}  // namespace

// The first row alone names the projectile for the whole move. When its template is missing,
// Projectile stays null, and the rows are applied at once instead of being shot.
UnitAttack::Move UnitAttack::Move::From(const std::vector<std::string>& names) {
    Move move{FindActions(names)};
    if (move.Rows.empty() || move.Rows.front()->Projectile.empty()) return move;
    const std::string path = "Projectiles/" + move.Rows.front()->Projectile;
    move.Projectile = Resources::FindTemplate(path);
    if (!move.Projectile) Log::ErrorOnce("There is no template " + path);
    return move;
}

void UnitAttack::Init(Unit& unit) {
    const Data::Unit& row = *unit.UnitData;
    attack = Move::From(row.AttackAction);
    skill = Move::From(row.SkillAction01);
    activeCount =
        row.SkillType01 == Data::SkillType::AttackCount && !skill.Rows.empty() ? row.SkillValue01 : 0;
    attackCount = 0;
    attackTimer = skillTimer = 0;
    IsLock = false;
    targets.clear();
    targetTiles.clear();
    for (Node* effect : {AttackEffectParticle, SkillEffectParticle}) {
        if (effect) effect->SetActive(false);
    }
}

// A skill that is due holds up the attacks until it finds a target.
void UnitAttack::UpdateIdle(Unit& unit) {
    if (IsLock) return;
    if (CheckAciveSkill()) {
        if (Skill(unit)) unit.ChangeState(UnitState::Skill);
    } else if (Attack(unit)) {
        unit.ChangeState(UnitState::Attack);
    }
}

// Attack has already set attackTimer to 0 when the swing began, whereas Skill leaves skillTimer
// alone, which is why UpdateSkill clears its own.
void UnitAttack::UpdateAttack(Unit& unit) {
    if (HasCooledDown(attackTimer, unit)) unit.ChangeState(UnitState::Idle);
}

void UnitAttack::UpdateSkill(Unit& unit) {
    if (!HasCooledDown(skillTimer, unit)) return;
    skillTimer = 0;
    unit.ChangeState(UnitState::Idle);
}

bool UnitAttack::Attack(Unit& unit) {
    attackTimer = 0;
    if (attack.Rows.empty()) return false;
    const Data::Actions& first = *attack.Rows.front();

    ChooseTargets(unit, first);
    // Rocks fill up what the targets leave open: with a TargetCount of 3 and 2 targets held they
    // are sought, with 3 held they are not. A count below 1 has them sought regardless.
    if (first.TargetCount < 1 || std::ssize(targets) < first.TargetCount) ChooseRocks(unit, first);
    if (targets.empty() && targetTiles.empty()) return false;
    AttackStart(first.Animation, unit);
    return true;
}

bool UnitAttack::Skill(Unit& unit) {
    if (skill.Rows.empty()) return false;
    const Data::Actions& first = *skill.Rows.front();

    ChooseTargets(unit, first);
    if (first.TargetCount == -1 || std::ssize(targets) < first.TargetCount) {
        ChooseRocks(unit, first);
        if (targets.empty() && targetTiles.empty()) {
            // A blessing with nobody to bless must not keep the hero from attacking.
            const bool isBlessing = first.ActionType == Data::ActionType::StatusEffect &&
                                    first.TargetTeam == Data::TargetTeam::Ally;
            if (isBlessing) ResetAttackCount();
            return false;
        }
    }
    SkillStart(first.Animation, unit);
    return true;
}

// Starts a fresh choice for attack and skill alike. It has to run before ChooseRocks, which only
// appends to the tiles cleared here.
void UnitAttack::ChooseTargets(Unit& unit, const Data::Actions& row) {
    unit.AttackDirection = Direction::None;
    HoldTargets(FindTarget(unit, row, unit.AttackRange()));
    targetTiles.clear();
}

void UnitAttack::ChooseRocks(Unit& unit, const Data::Actions& row) {
    for (Tile* tile : FindTargetTile(unit, row, unit.AttackRange())) targetTiles.emplace_back(tile);
}

void UnitAttack::AttackStart(const std::string& animation, Unit& unit) {
    PlayClip(animation, unit);
    if (!attack.Projectile) PlayAttackSound();
}

void UnitAttack::SkillStart(const std::string& animation, Unit& unit) {
    PlayClip(animation, unit);
    ResetAttackCount();
    if (!skill.Projectile) SoundManager::Instance().PlayEffect(SkillAudioClipName);
}

void UnitAttack::PlayClip(const std::string& animation, Unit& unit) const {
    UpdateDirection(unit);
    const float ownSpeed = unit.UnitData->AttackSpeed;
    // The clip keeps pace with the hero's bonuses: an own speed of 1 raised to 1.5 plays it 1.5
    // times as fast. An own speed of 0 plays it at 1, avoiding a division by 0.
    unit.UnitBody->PlayAttack(animation, ownSpeed > 0 ? unit.AttackSpeed() / ownSpeed : 1);
}

void UnitAttack::PlayAttackSound() const {
    if (!AttackAudioClips.empty())
        SoundManager::Instance().PlayEffect(Util::GetRandomEntry(AttackAudioClips));
}

void UnitAttack::AttackAction(Unit& unit) {
    // Counted first, so a swing whose targets have all gone still counts.
    AddAttackCount();
    if (attack.Rows.empty()) return;
    if (!attack.Projectile) CheckTarget(unit, *attack.Rows.front(), unit.AttackRange());

    const TargetList live = LiveTargets();
    if (attack.Projectile) HoldTargets(live);
    if (!live.empty()) UpdateDirection(unit);
    for (UnitBase* target : live) {
        Deliver(unit, *target, attack.Rows, attack.Projectile);
        if (attack.Projectile) PlayAttackSound();
    }
    for (const Handle<Tile>& tile : targetTiles) {
        if (tile) Deliver(unit, *tile, attack.Rows, attack.Projectile);
    }
}

void UnitAttack::SkillAction(Unit& unit) {
    if (skill.Rows.empty()) return;
    if (!skill.Projectile) CheckTarget(unit, *skill.Rows.front(), unit.AttackRange());
    UpdateDirection(unit);
    Run(FireSkill(unit));
}

// The hero may attack again while this still fires, so it walks copies of the targets.
Task<> UnitAttack::FireSkill(Handle<Unit> unit) {
    const auto aimed = targets;
    const auto aimedTiles = targetTiles;
    for (const HeldTarget& target : aimed) {
        // Checked anew at each step, since a target can leave the fight during the waits.
        if (!target.Unit || target.Unit->HasLeftFight()) continue;
        Deliver(*unit, *target.Unit, skill.Rows, skill.Projectile);
        if (!skill.Projectile) continue;
        SoundManager::Instance().PlayEffect(SkillAudioClipName);
        // SkillValue is in milliseconds: 200 puts 0.2 seconds between shots. Without a projectile
        // there is no wait, and the targets are hit in one go.
        co_await DelayGame(SkillValue / 1000.0);
    }
    for (const Handle<Tile>& tile : aimedTiles) {
        if (!tile) continue;
        Deliver(*unit, *tile, skill.Rows, skill.Projectile);
        if (skill.Projectile) co_await DelayGame(0.5);
    }
}

void UnitAttack::PlayAttackEffect() {
    if (!attack.Rows.empty()) Replay(AttackEffectParticle);
}

void UnitAttack::PlaySkillEffect() {
    if (!skill.Rows.empty()) Replay(SkillEffectParticle);
}

void UnitAttack::StartAction(Unit& unit, const ActionList& rows) {
    for (const Data::Actions* row : rows) {
        if (row->ActionType == Data::ActionType::SpawnSubUnit) {
            SpawnSubUnits(unit, *row);
            continue;
        }
        for (UnitBase* target : FindTarget(unit, *row, unit.AttackRange()))
            unit.ApplyUnitAction(*target, *row);
    }
}

// The first row finds the chain; every row then acts on all of it.
void UnitAttack::PlaceAction(Unit& unit, const ActionList& rows) {
    if (rows.empty()) return;
    const TargetList chain = FindTarget(unit, *rows.front(), unit.AttackRange());
    const int length = static_cast<int>(chain.size());
    for (const Data::Actions* row : rows) {
        for (UnitBase* link : chain) {
            if (row->ActionType == Data::ActionType::ChainLock) {
                // A chain of 2 where the row asks for 3 locks its heroes, and UpdateIdle then
                // starts nothing; at 3 they are unlocked. Links that are not heroes are passed
                // over.
                if (auto* hero = dynamic_cast<Unit*>(link))
                    hero->UnitAttack->IsLock = length < FieldOf(*row, row->IntFields);
            } else if (row->ActionType == Data::ActionType::ChainCheck) {
                // The effect is made from the chain's length, so a longer chain can give its links
                // a different one.
                if (const auto effect = StatusEffect::From(*row, length))
                    link->StatusEffect(*effect, row->TargetEffect);
            }
        }
    }
}

}  // namespace Brackmoor::Game
