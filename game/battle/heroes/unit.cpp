/*
 * Runs a pooled hero from the row it is given to its return to the pool. SetUnit begins a life as
 * Idle or, for a hero not owned, as a statue; SetPlaced gives it a tile and that tile's bonuses;
 * Update then drives the states, with UnitAttack deciding when to leave Idle and when to come
 * back. The clips' events arrive through the handlers that Awake adds. Power and speed are worked
 * out at each call from the row, AddStats and the status effects, so a changed bonus counts at
 * once.
 */
#include "game/battle/heroes/unit.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/battle/heroes/sub_unit.h"
#include "game/battle/units/action_fields.h"
#include "game/common/constant.h"
#include "game/common/pools/object_pool.h"
#include "game/common/pools/object_pool_manager.h"
#include "game/common/util.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/play/game_scene_manager.h"

namespace Brackmoor::Game {
namespace {

// A variant's id is reduced to the one the player owns: 13005 % 10000 = 3005, so HasUnit is asked
// for 3005. Other ids are asked for as they are, and the gate keeper needs no entry.
bool IsOwned(int unitId) {
    const bool isVariant = unitId % UnitKind::VariantStep == UnitKind::Mixed;
    return unitId == UnitKind::GateKeeper ||
           Data::GameDataManager::HasUnit(isVariant ? UnitKind::Mixed : unitId);
}

}  // namespace

Node* TakeUnitObject(const Data::Unit& row) {
    Node* const object = ObjectPoolManager::Instance().GetUnit(row.PrefabName);
    if (!object) Log::ErrorOnce("There is no template Units/" + row.PrefabName);
    return object;
}

void Unit::Awake() {
    UnitAttack = &GetNode().GetOrAdd<Game::UnitAttack>();
    UnitTile = GetNode().Get<Game::UnitTile>();
    UnitBody = GetNode().GetInChildren<Game::UnitBody>();
    UnitSpriteAnimation = GetNode().GetInChildren<DirectionSpriteAnimation_Unit>();
    // Added here, not in BeginLife, which runs again for each pooled life and would add a second
    // set, so that one clip event struck twice.
    UnitBody->OnAttack.Add([this] { AttackAction(); });
    UnitBody->OnSkill.Add([this] { SkillAction(); });
    UnitBody->OnPlayAttackEffect.Add([this] { PlayAttackEffect(); });
    UnitBody->OnPlaySkillEffect.Add([this] { PlaySkillEffect(); });
}

// The animator starts over whenever the stage is shown again.
void Unit::OnEnable() {
    if (state == UnitState::Statue) UnitBody->PlayStatue();
}

void Unit::BeginLife(const Data::Unit& row) {
    // UnitAttack's Init reads the row through UnitData, so this comes first.
    UnitData = &row;
    IsActivate = IsPlaced = false;
    AddStats.Clear();
    state = UnitState::None;
    UnitAttack->Init(*this);
    LookAt(false);

    UnitSpriteAnimation->FirstName = std::to_string(row.Id);
    UnitSpriteAnimation->AtlasName = row.AnimationAtlas;
    UnitSpriteAnimation->DrawIdle(0);
    for (SpriteRenderer* plate : UnitBody->Plates) plate->Color = Util::TryParseHtmlString(row.ColorCode);
}

void Unit::SetUnit(const Data::Unit& row) {
    BeginLife(row);
    UnitLevel = Data::GameDataManager::GetItemLevel(row.Id);
    IsActivate = IsOwned(row.Id);
    state = UnitState::Idle;
    // ChangeState also plays the statue; the plain assignment above plays nothing.
    if (!IsActivate) ChangeState(UnitState::Statue);
}

void Unit::SetPlaced(Game::Tile& tile) {
    Tile = tile;
    // Cleared before the new tile's buffs are added, or the bonuses would pile up with each move.
    AddStats.Clear();
    IsPlaced = true;
    UnitBody->SetPlaced(Util::GetSortingOrder(tile.GridPosition));
    if (UnitData->Grade != Data::UnitGrade::Unique) ApplyTileBuffs(tile.Buffs());
}

// Buffs of one kind add up, and ids without a row are skipped. Power and speed come in hundredths,
// so 20 becomes 0.2, while a range of 1 is one whole cell.
void Unit::ApplyTileBuffs(std::span<const int> buffs) {
    for (const int id : buffs) {
        const Data::Buff* const buff = Data::TableDataManager::Instance().GetBuff(id);
        if (!buff) continue;
        const auto value = static_cast<float>(buff->BuffValue);
        if (buff->BuffKind == Data::BuffKind::AtkRange) AddStats.AddAtkRange += value;
        if (buff->BuffKind == Data::BuffKind::AtkSpeed) AddStats.AddAtkSpeed += value * 0.01f;
        if (buff->BuffKind == Data::BuffKind::AtkPower) AddStats.AddAtkPower += value * 0.01f;
    }
}

void Unit::PlaceAction() {
    UnitAttack->PlaceAction(*this, FindActions(UnitData->PlaceAction));
}

void Unit::RefreshActive() {
    if (IsActivate || !IsOwned(UnitData->Id)) return;
    IsActivate = true;
    ChangeState(UnitState::Idle);
}

void Unit::BattleStart() {
    if (IsActivate) StartAction();
}

void Unit::StartAction() {
    const ActionList rows = FindActions(UnitData->StartAction);
    if (rows.empty()) return;
    UnitBody->PlayAttack(rows.front()->Animation, 1);
    UnitAttack->StartAction(*this, rows);
}

// The state stays: a hero caught in an attack returns to Idle by its own timer in the next wave.
void Unit::BattleEnd() {
    if (!IsActivate) return;
    ClearStatusEffects();
    UnitBody->PlayIdle();
    UnitAttack->ResetAttackCount();
    // The list is emptied before the walk, so a sub unit that calls RemoveSubUnit meanwhile cannot
    // upset the loop.
    for (const Handle<SubUnit>& unit : std::exchange(subUnits, {})) {
        if (unit) unit->BattleEnd();
    }
    LookAt(false);
}

// IsActivate and AddStats keep their values until BeginLife clears them.
void Unit::Release() {
    for (const Handle<SubUnit>& unit : std::exchange(subUnits, {})) {
        if (unit) unit->Release();
    }
    DropAllStatusEffects();
    state = UnitState::None;
    IsPlaced = false;
    Tile = nullptr;
    UnitBody->Release();
    GetNode().Get<ObjectPool>()->Release();
    GetNode().SetLocalScale(1);
}

void Unit::ChangeState(UnitState next) {
    state = next;
    if (next == UnitState::Statue) UnitBody->PlayStatue();
    if (next == UnitState::Idle) UnitBody->PlayIdle();
}

// Bonuses are added, not multiplied: 0.2 from the tile and 0.1 from an effect give 1.3, so a power
// of 100 becomes 130.
float Unit::PowerFactor() const {
    return 1 + AddStats.AddAtkPower + SumOf(Data::StatusEffectType::AtkPower);
}

float Unit::AttackPower() const {
    return UnitData->AttackPower * PowerFactor();
}

float Unit::AttackSpeed() const {
    if (UnitData->AttackSpeed == 0) return 0;
    const float factor = 1 + AddStats.AddAtkSpeed + SumOf(Data::StatusEffectType::AtkSpeed);
    // The floor keeps a heavily slowed hero above 0, which would make its cool-down endless: a
    // speed of 1 with a factor of -0.5 gives 0.01, one attack in 100 seconds.
    return std::clamp(UnitData->AttackSpeed * factor, 0.01f, 10.0f);
}

// Effects run down between the waves too.
void Unit::Update() {
    UpdateStatusEffect();
    if (GameSceneManager::IsWaveBattle()) UpdateState();
}

// A state entered during this call gets its first update on the next one.
void Unit::UpdateState() {
    if (!IsPlaced || !IsActivate) return;
    switch (state) {
        case UnitState::Idle: UpdateIdle(); return UnitAttack->UpdateIdle(*this);
        case UnitState::Attack: return UnitAttack->UpdateAttack(*this);
        case UnitState::Skill: return UnitAttack->UpdateSkill(*this);
        case UnitState::Dead: return UpdateDead();
        default: return;
    }
}

void Unit::LookAt(bool hasTarget) {
    const Direction facing = hasTarget ? AttackDirection : Direction::Down;
    UnitSpriteAnimation->SetDriection(facing);
    RotateEffect(facing);
}

void Unit::Mirror(bool faceRight) {
    UnitBody->GetNode().SetLocalScale({faceRight ? 1 : -1, 1});
}

void Unit::RotateEffect(Direction direction) {
    for (Node* effect : UnitBody->RotateEffects) effect->SetLocalRotation(AngleOf(direction));
}

// A legend's node is on the first of its four cells.
void Unit::AttachEffectObject(Node& object, Vec2 offset) {
    UnitBase::AttachEffectObject(object, IsLegend() ? offset + Constant::TileHalfSize : offset);
    if (IsLegend()) object.SetLocalScale(2);
    if (SortingGroup* group = object.Get<SortingGroup>()) group->Sorting = {"Effect"};
}

void Unit::AddSubUnit(SubUnit& unit) {
    subUnits.emplace_back(unit);
}

void Unit::RemoveSubUnit(const SubUnit& unit) {
    std::erase(subUnits, &unit);
}

}  // namespace Brackmoor::Game
