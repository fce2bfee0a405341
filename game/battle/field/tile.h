// One cell of a field: what it is and what stands on it. Its FieldManager owns it until the next build.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "game/common/prelude.h"
#include "game/data/rows.h"

namespace Brackmoor::Game {

class TileController;

// The tile ids that the rules know. The Tile table may hold any others.
namespace TileKind {
inline constexpr int OutTile = -99, None = -1, GateKeeper = 0, Base = 1, Road = 2, Water = 21, Bridge = 22,
                     Breakable = 32, WaveOpen = 37, Spawn = 999, Goal = 1000, Hero = 4000;
}

// The field is always drawn in this map style.
inline constexpr int FieldStyle = 1;

struct Rock {
    float Hp = 0;

    void Init(int hp) { Hp = static_cast<float>(hp); }
    bool Destroyed() const { return Hp <= 0; }
    // True when that destroys it.
    bool Damaged(float damage);
};

class Tile : public Object {
public:
    int UId = 0;
    Vec2Int GridPosition{0};
    // From the centre of the field.
    Vec2 Position{0};
    // Both are set for every tile of a field, until it is disposed.
    const Data::Tile* TileData = nullptr;
    const Data::TileSkill* TileSkillData = nullptr;
    // 1 closes the cell to walking and placing.
    int BlockId = -1;
    // The id of the unit that stands here, or -1.
    int UnitKind = -1;
    Handle<Game::TileController> TileController;
    std::optional<Game::Rock> Rock;
    // The wave in which a cell that is still closed opens; otherwise 0.
    int OpenWave = 0;

    void Init(const Data::Tile& row, const Data::TileSkill& skill);
    void Dispose();
    void Clear() { BlockId = UnitKind = -1; }

    int TileKind() const { return TileData ? TileData->Id : TileKind::OutTile; }
    bool IsSpawnTile() const { return TileKind() == TileKind::Spawn; }
    bool IsGoalTile() const { return TileKind() == TileKind::Goal; }
    bool OnlySpecial() const { return TileSkillData && TileSkillData->OnlySpeical; }
    float Height() const { return TileSkillData ? TileSkillData->Height : 0; }
    std::span<const int> Buffs() const;
    // Cells added to the range of whoever stands here.
    int RangeBonus() const;
    bool HasStandingRock() const { return Rock && !Rock->Destroyed(); }
    bool HasBrokenRock() const { return Rock && Rock->Destroyed(); }
    Vec2 WorldPosition() const;
    // Where a unit's feet go.
    Vec2 StandingPosition() const { return WorldPosition() + Vec2(0, Height()); }

    bool IsMove() const { return IsMoveCrossAlly() && IsFree(); }
    // As if no unit or closed gate were in the way.
    bool IsMoveCrossAlly() const { return !TileSkillData || TileSkillData->IsMove || HasBrokenRock(); }
    bool IsPossiblePlace(bool waterPlace) const;
    // Whether the play has not yet reached the wave that opens it.
    bool IsWaitingForWave() const;

    void SetWave(int wave);
    void Open();
    void Damaged(float damage);

private:
    bool IsFree() const { return BlockId < 0 && UnitKind < 0 && (OpenWave <= 0 || !IsWaitingForWave()); }
};

using TileList = std::vector<Tile*>;

}  // namespace Brackmoor::Game
