// The rules by which an action row picks monsters, heroes and rocks.
#include <algorithm>

#include "game/battle/field/field_manager.h"
#include "game/battle/heroes/reach.h"
#include "game/battle/monsters/monster.h"
#include "game/battle/towers/tower_manager.h"
#include "game/common/util.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/stage/play/monster_manager.h"

namespace Brackmoor::Game {
namespace {

using Rule = Data::TargetType;

// A row's own range wins over the hero's, and 0 or less means that it has none. Only the row's
// value is converted, so the range passed in must already be in the units of world positions.
Reach ReachFor(const Unit& unit, const Data::Actions& row, float range) {
    return {unit, row.Range > 0 ? Unit::ReachOf(row.Range) : range};
}

bool AimsAtMonsters(const Data::Actions& row) {
    return row.TargetTeam == Data::TargetTeam::Enemy;
}

// The acting hero included. A row aimed at monsters has none.
std::vector<Unit*> Heroes(const Data::Actions& row) {
    if (AimsAtMonsters(row)) return {};
    return StageSelectManager::Instance().SelectedTowerManager().GetUnits(true);
}

// Only one of the two loops yields anything, because Heroes is empty for a row aimed at monsters.
// The acting hero needs IncludeTargetSelf in addition to passing the test.
template <class Accepts>
TargetList Candidates(const Unit& unit, const Data::Actions& row, Accepts accepts) {
    TargetList found;
    if (AimsAtMonsters(row)) {
        for (const Handle<Monster>& monster : MonsterManager::Instance().LiveMonsters()) {
            if (monster && monster->IsSpawned && accepts(*monster)) found.push_back(monster.Get());
        }
    }
    for (Unit* hero : Heroes(row)) {
        if ((hero != &unit || row.IncludeTargetSelf) && accepts(*hero)) found.push_back(hero);
    }
    return found;
}

TargetList InReach(const Unit& unit, const Data::Actions& row, const Reach& reach) {
    return Candidates(unit, row, [&](const UnitBase& other) { return reach.Contains(other.Position()); });
}

// Unlike Candidates, this takes the acting hero even without IncludeTargetSelf, provided it passes
// the test.
template <class Accepts>
TargetList HeroesThat(const Data::Actions& row, Accepts accepts) {
    TargetList found;
    for (Unit* hero : Heroes(row)) {
        if (accepts(*hero)) found.push_back(hero);
    }
    return found;
}

TargetList Nearest(const Unit& unit, const Data::Actions& row, const Reach& reach) {
    TargetList found = InReach(unit, row, reach);
    if (found.size() < 2) return found;
    // Distance is measured from the hero's own position, while reach was tested from its cells.
    // The stable sort keeps the given order among equally distant targets.
    std::ranges::stable_sort(
        found, {}, [&](const UnitBase* other) { return glm::distance(other->Position(), unit.Position()); });
    // A count below 1 sets no limit. With a count of 3 and five found, the nearest three stay.
    if (row.TargetCount >= 1 && std::ssize(found) > row.TargetCount) found.resize(row.TargetCount);
    return found;
}

// Each candidate is taken once for every cell of the hero that the test passes for.
template <class Test>
TargetList OncePerCell(const Unit& unit, const Data::Actions& row, const Reach& reach, Test test) {
    TargetList found;
    // A monster that two of the hero's cells reach is listed twice. The test may also settle the
    // attack direction, so the first candidate to pass decides which later ones can.
    for (UnitBase* other : Candidates(unit, row, [](const UnitBase&) { return true; })) {
        for (const Vec2 cell : reach.Cells) {
            if (test(other->Position(), cell)) found.push_back(other);
        }
    }
    return found;
}

// Whether a point lies on the line of attack from a cell. The first that does settles the line and its side.
bool IsOnLine(Direction& direction, Vec2 point, Vec2 cell, float range) {
    // Both flags describe the direction as it was on entry, before it may be written below. With
    // an open direction and range 3, the point (2, 5) seen from the cell (2, 3) settles Up and
    // passes; a later point in another column then fails, since the line is now vertical.
    const bool isOpen = direction == Direction::None;
    const bool isVertical = direction == Direction::Up || direction == Direction::Down;
    if ((isOpen || isVertical) && Util::IsSameLine(point.x, cell.x)) {
        // A point beyond the range is turned down before it can settle the direction.
        if (std::abs(point.y - cell.y) > range) return false;
        // A point level with the cell itself settles Down.
        if (isOpen) direction = point.y <= cell.y ? Direction::Down : Direction::Up;
        return direction == Direction::Up ? point.y >= cell.y : point.y <= cell.y;
    }
    // A settled vertical line ends here for every point outside its column. An open one may still
    // become horizontal if the point shares the cell's row.
    if (isVertical || !Util::IsSameLine(point.y, cell.y) || std::abs(point.x - cell.x) > range) return false;
    if (isOpen) direction = point.x > cell.x ? Direction::Right : Direction::Left;
    return direction == Direction::Right ? point.x >= cell.x : point.x <= cell.x;
}

// With replacement: one candidate can be drawn several times.
TargetList DrawAtRandom(const TargetList& pool, int count) {
    TargetList drawn;
    // A negative count means one draw and 0 means none. A count of 5 on a pool of 3 gives five
    // entries, so some repeat.
    for (int left = count < 0 ? 1 : count; left > 0 && !pool.empty(); --left) {
        drawn.push_back(pool[GameSceneManager::Instance().GetRandom(0, static_cast<int>(pool.size()))]);
    }
    return drawn;
}

// The hero, and then those of its kind that are joined to it side by side, ring by ring.
TargetList Chain(Unit& unit, const Data::Actions& row) {
    std::vector<Unit*> outside = Heroes(row);
    // The hero itself leaves the pool because it forms the first ring, and heroes without a tile
    // leave it because the neighbour test reads their tiles.
    std::erase_if(outside, [&](const Unit* hero) {
        return hero == &unit || hero->UnitData->Id != unit.UnitData->Id || !hero->Tile;
    });
    TargetList chain;
    // A search in widening rings. For three joined heroes A, B and C in a row, with A acting, the
    // rings are {A}, {B}, {C} and then an empty one that ends the loop. A hero that is on no tile
    // gets an empty chain, without even itself.
    for (std::vector<Unit*> ring{&unit}; !ring.empty() && unit.Tile;) {
        chain.insert(chain.end(), ring.begin(), ring.end());
        // Heroes that touch nobody in the ring move to the front, so the returned part is the tail
        // of those that do.
        const auto joined = std::ranges::stable_partition(outside, [&](const Unit* hero) {
            return std::ranges::none_of(ring, [&](const Unit* link) {
                return FieldManager::IsNeighborTile(*link->Tile, *hero->Tile);
            });
        });
        // `joined` points into `outside`, so it has to be copied before the erase. Removing the
        // joined heroes keeps each from being added twice and makes the loop end.
        ring.assign(joined.begin(), joined.end());
        outside.erase(joined.begin(), joined.end());
    }
    return chain;
}

void SettleDirection(Unit& unit, Vec2 target) {
    // A direction that is already set stays, so later rows cannot turn the hero until it is opened
    // again.
    if (unit.AttackDirection != Direction::None) return;
    const Vec2 body = unit.UnitBody->GetNode().Position();
    // Left and right are only for a target in the body's own row. One seven tiles to the right and
    // one row higher gives Up.
    if (Util::IsSameLine(target.y, body.y)) {
        unit.AttackDirection = target.x < body.x ? Direction::Left : Direction::Right;
    } else {
        unit.AttackDirection = target.y < body.y ? Direction::Down : Direction::Up;
    }
}

TileList RocksAround(const FieldManager& field, const Tile& center, const Data::Actions& row, float range) {
    // Doubling before the cast keeps half steps: 1.5 becomes 3, while 1.25 is cut to 2.
    TileList rocks = field.GetAttackRangeTiles(center, static_cast<int>(range * 2), row.Diagonal);
    std::erase_if(rocks, [](const Tile* tile) { return !tile->HasStandingRock(); });
    // The order matters because FindTargetTile takes the first rock that passes when a rule wants
    // just one: a random one after the shuffle, the closest to the centre after the sort. The
    // other rules keep the field's order.
    if (row.TargetType == Rule::RandomTarget) return Util::Shuffle(std::move(rocks));
    if (row.TargetType != Rule::Target) return rocks;
    std::ranges::stable_sort(rocks, {}, [&](const Tile* tile) {
        return glm::length(Vec2(tile->GridPosition - center.GridPosition));
    });
    return rocks;
}

bool TakesRock(Unit& unit, Rule rule, const Reach& reach, Vec2 cell, Vec2 rock) {
    // Testing the line can settle the hero's direction as a side effect. The rules below look at
    // all of the hero's cells, not just `cell`, and a rule named in neither place takes no rock.
    if (rule == Rule::DirectionTargetAll) return IsOnLine(unit.AttackDirection, rock, cell, reach.Range);
    return (rule == Rule::Target || rule == Rule::RandomTarget || rule == Rule::RangeAll) &&
           reach.Contains(rock);
}

}  // namespace

TargetList UnitAttack::FindTarget(Unit& unit, const Data::Actions& row, float range) const {
    const Reach reach = ReachFor(unit, row, range);
    const auto isNamedKind = [&](const Unit& hero) { return hero.UnitData->Id == row.TargetValue; };
    const auto isInReach = [&](Vec2 point, Vec2 cell) { return IsInRange(point, cell, reach.Range); };
    const auto isOnLine = [&](Vec2 point, Vec2 cell) {
        return IsOnLine(unit.AttackDirection, point, cell, reach.Range);
    };
    const auto isNearLastTarget = [&](const UnitBase& other) {
        // front() needs a held target, which the LastTargetRange case checks before it uses this
        // test.
        const HeldTarget& last = targets.front();
        // Here the flag decides about the last target itself, apart from its use for the acting
        // hero in Candidates.
        if (last.Unit == &other) return row.IncludeTargetSelf;
        // When the last target no longer exists, its noted position takes its place, so the effect
        // can still spread from there.
        return isInReach(other.Position(), last.Unit ? last.Unit->Position() : last.LastPosition);
    };

    TargetList found;
    switch (row.TargetType) {
        // These four leave the hero's direction as it is.
        case Rule::LastTarget: return LiveTargets();
        case Rule::All: return Candidates(unit, row, [](const UnitBase&) { return true; });
        case Rule::AllUnits: return HeroesThat(row, isNamedKind);
        case Rule::RangeUnits:
            return HeroesThat(row,
                              [&](const Unit& hero) { return isNamedKind(hero) && reach.Touches(hero); });

        case Rule::Target: found = Nearest(unit, row, reach); break;
        case Rule::RandomTarget: found = DrawAtRandom(InReach(unit, row, reach), row.TargetCount); break;
        case Rule::DirectionTargetAll: found = OncePerCell(unit, row, reach, isOnLine); break;
        case Rule::Chain: found = Chain(unit, row); break;
        case Rule::LastTargetRange:
            found = targets.empty() ? TargetList() : Candidates(unit, row, isNearLastTarget);
            break;
        case Rule::RangeAll:
            // Monsters are listed once for each of the hero's cells that reaches them, but heroes
            // once in all, however many cells meet.
            found = AimsAtMonsters(row)
                        ? OncePerCell(unit, row, reach, isInReach)
                        : HeroesThat(row, [&](const Unit& hero) { return reach.Touches(hero); });
            break;
        default: break;
    }
    // The first entry decides where the hero turns, so the order of the list matters. After
    // DirectionTargetAll this changes nothing, since the line test has already set the direction.
    if (!found.empty()) SettleDirection(unit, found.front()->Position());
    return found;
}

TileList UnitAttack::FindTargetTile(Unit& unit, const Data::Actions& row, float range) const {
    const FieldManager& field = StageSelectManager::Instance().SelectedFieldManager();
    // Only damage rows look for rocks, and a field without any ends the search early.
    if (row.ActionType != Data::ActionType::Damage || !field.HasRocks()) return {};
    const Reach reach = ReachFor(unit, row, range);
    const bool takesOne = row.TargetType == Rule::Target || row.TargetType == Rule::RandomTarget;

    TileList found;
    for (const Vec2 cell : reach.Cells) {
        const Tile* const center = field.GetCloseTile(cell, true);
        if (!center) continue;
        const TileList rocks = RocksAround(field, *center, row, reach.Range);
        // This rule returns the rocks around the first cell that has a tile, with no reach test
        // and no change of direction.
        if (row.TargetType == Rule::All) return rocks;
        for (Tile* rock : rocks) {
            // A rule for one rock accepts nothing after its first. The others skip a rock that an
            // earlier cell has added, so unlike monsters a rock is never listed twice.
            const bool isWanted = takesOne ? found.empty() : std::ranges::count(found, rock) == 0;
            if (isWanted && TakesRock(unit, row.TargetType, reach, cell, rock->WorldPosition()))
                found.push_back(rock);
        }
    }
    if (!found.empty()) SettleDirection(unit, found.front()->WorldPosition());
    return found;
}

void UnitAttack::CheckTarget(Unit& unit, const Data::Actions& row, float range) {
    const UnitBase* const first = targets.empty() ? nullptr : targets.front().Unit.Get();
    const bool isFirstStillThere =
        first && !first->HasLeftFight() && ReachFor(unit, row, range).Contains(first->Position());
    const bool followsOne = row.TargetType == Rule::Target || row.TargetType == Rule::RandomTarget;
    const bool sweepsArea = row.TargetType == Rule::RangeAll || row.TargetType == Rule::DirectionTargetAll;
    // Area rules search anew on each call. Rules for one target search only when the first held
    // target is gone, out of the fight or out of reach, so a hero stays with it even if a nearer
    // one appears. Under other rules the held targets stay as they are.
    if (sweepsArea || (followsOne && !isFirstStillThere)) HoldTargets(FindTarget(unit, row, range));
}

void UnitAttack::UpdateDirection(Unit& unit) const {
    if (!targets.empty() || !targetTiles.empty()) unit.LookAt(true);
}

void UnitAttack::HoldTargets(const TargetList& chosen) {
    targets.clear();
    // The position is stored beside the handle so that it outlasts the target.
    for (UnitBase* target : chosen) targets.push_back({target, target->Position()});
}

void UnitAttack::NoteTargetPositions() {
    for (HeldTarget& target : targets) {
        // Targets that are gone keep the position noted last, which LastTargetRange measures from.
        if (target.Unit) target.LastPosition = target.Unit->Position();
    }
}

TargetList UnitAttack::LiveTargets() const {
    TargetList live;
    for (const HeldTarget& target : targets) {
        // Targets that are gone or have left the fight are skipped but stay held. The order and
        // any repeats carry over.
        if (target.Unit && !target.Unit->HasLeftFight()) live.push_back(target.Unit.Get());
    }
    return live;
}

}  // namespace Brackmoor::Game
