// Whom each target rule picks.
#include <gmock/gmock.h>

#include "tests/game/battle/battle_test.h"

namespace Testing {
namespace {

using Rule = Data::TargetType;
using Team = Data::TargetTeam;
using enum Direction;

// One expectation. Check fills in the team of the row, so the tables of cases leave it out.
struct Case {
    const char* Name;
    Data::Actions Row;
    // The names of those picked, in order, and the side that the hero then attacks towards.
    std::string Picked;
    // None where the rule picks somebody but turns the hero nowhere, and where nobody is picked.
    Direction Side;
};

// Gives units and monsters one-letter names, so that a whole selection and its order can be
// compared as a short string.
class Targets : public BattleTest {
protected:
    void Name(UnitBase& unit, char name) { names[&unit] = name; }

    std::string Pick(Unit& hero, const Data::Actions& row) {
        // Reset first, or a side left by an earlier search would pass for the result of this one.
        hero.AttackDirection = None;
        std::string picked;
        for (const UnitBase* target : hero.UnitAttack->FindTarget(hero, row, hero.AttackRange()))
            picked += names.at(target);
        return picked;
    }

    // Takes the cases by value because it writes the team into each row.
    void Check(Unit& hero, Team team, std::vector<Case> cases) {
        for (Case& each : cases) {
            each.Row.TargetTeam = team;
            EXPECT_EQ(Pick(hero, each.Row), each.Picked) << each.Name;
            EXPECT_EQ(hero.AttackDirection, each.Side) << each.Name;
        }
    }

    std::map<const UnitBase*, char> names;
};

TEST_F(Targets, AmongMonsters) {
    Begin();
    Unit& hero = Place(Kind(Archer), {5, 5});
    const std::vector<Vec2Int> cells{{7, 7}, {5, 7}, {4, 5}, {5, 3}, {8, 5}, {5, 6}};
    // The order matters as well as the cells: c and f are both one cell from the hero, and c comes
    // first because it was added first. The hero's range is 2, so e, three cells away, appears
    // only under Rule::All.
    for (char name = 'a'; const Vec2Int cell : cells) Name(AddDummy(cell), name++);
    AwaitSpawns();
    // Added after the wait, so its spawn is not over. It would be among the nearest at one cell,
    // yet it is missing from the results below.
    Name(AddDummy({6, 5}), '!');  // still spawning

    Check(hero, Team::Enemy,
          {{"none", {.TargetType = Rule::None}, "", None},
           {"the nearest", {.TargetType = Rule::Target, .TargetCount = 1}, "c", Left},
           {"the nearest three", {.TargetType = Rule::Target, .TargetCount = 3}, "cfb", Left},
           {"all, nearest first", {.TargetType = Rule::Target, .TargetCount = -1}, "cfbda", Left},
           {"a square", {.TargetType = Rule::RangeAll}, "abcdf", Up},
           {"the row's own range", {.TargetType = Rule::RangeAll, .Range = 1}, "cf", Left},
           {"the line of the first found", {.TargetType = Rule::DirectionTargetAll}, "bf", Up},
           {"a shorter line", {.TargetType = Rule::DirectionTargetAll, .Range = 1}, "c", Left},
           {"no draw", {.TargetType = Rule::RandomTarget, .TargetCount = 0}, "", None},
           {"everywhere", {.TargetType = Rule::All}, "abcdef", None},
           {"no last target", {.TargetType = Rule::LastTargetRange}, "", None},
           {"a rule for heroes", {.TargetType = Rule::AllUnits, .TargetValue = Archer}, "", None}});

    // Sixty picks from five monsters show that the draw may repeat a target. e is out of range and
    // must not turn up.
    Data::Actions draw{.TargetType = Rule::RandomTarget, .TargetCount = 60, .TargetTeam = Team::Enemy};
    const std::string drawn = Pick(hero, draw);
    EXPECT_EQ(drawn.size(), 60u);
    EXPECT_THAT(std::set(drawn.begin(), drawn.end()), testing::ElementsAre('a', 'b', 'c', 'd', 'f'));
    // For this rule -1 means a single pick, while for Rule::Target above it means everyone in
    // range.
    draw.TargetCount = -1;
    EXPECT_EQ(Pick(hero, draw).size(), 1u);

    // The attack makes c the last target, which the rules below start from. f touches c at a
    // corner and so is within 1 of it, while b is two rows away.
    ASSERT_TRUE(hero.UnitAttack->Attack(hero));
    Check(hero, Team::Enemy,
          {{"the last target", {.TargetType = Rule::LastTarget}, "c", None},
           {"around it", {.TargetType = Rule::LastTargetRange, .Range = 1}, "f", Up},
           {"and itself",
            {.TargetType = Rule::LastTargetRange, .IncludeTargetSelf = true, .Range = 1},
            "cf",
            Left}});
}

TEST_F(Targets, AmongHeroes) {
    Begin();
    Unit& hero = Place(Kind(Archer), {3, 3});
    Name(hero, 'H');
    // a, b and c close a loop with the hero; d touches it only at a corner.
    const std::vector<Vec2Int> archers{{4, 4}, {4, 3}, {3, 4}, {2, 2}, {8, 8}};
    // b, c and the knight are all one cell from the hero. b was placed first, so it is the nearest
    // other.
    for (char name = 'a'; const Vec2Int cell : archers) Name(Place(Kind(Archer), cell), name++);
    Name(Place(Kind(Knight), {2, 3}), 'k');

    // The chain starts with the hero, goes on to its neighbours b and c, and then reaches a
    // through them. The knight also stands next to the hero but is of another kind, so it is not a
    // link. e is out of range and shows up only where range plays no part.
    Check(hero, Team::Ally,
          {{"the nearest other", {.TargetType = Rule::Target, .TargetCount = 1}, "b", Right},
           {"all others", {.TargetType = Rule::All}, "abcdek", None},
           {"all", {.TargetType = Rule::All, .IncludeTargetSelf = true}, "Habcdek", None},
           {"in reach, always with itself", {.TargetType = Rule::RangeAll}, "Habcdk", Right},
           {"its chain, ring by ring", {.TargetType = Rule::Chain}, "Hbca", Right},
           {"of a kind", {.TargetType = Rule::AllUnits, .TargetValue = Archer}, "Habcde", None},
           {"of another kind", {.TargetType = Rule::AllUnits, .TargetValue = Knight}, "k", None},
           {"of a kind in reach", {.TargetType = Rule::RangeUnits, .TargetValue = Archer}, "Habcd", None}});
}

TEST_F(Targets, ALegendReachesFromEachOfItsCells) {
    Begin({"###S####", "#......#", "#LL....#", "#LL....#", "###G####"});
    Unit& queen = Place(Kind(Queen), {1, 1});
    Name(AddDummy({4, 1}), 'a');
    Name(AddDummy({5, 1}), 'b');
    AwaitSpawns();
    // The queen covers x 1 and 2. From (2, 1) and (2, 2) the first dummy is two columns away, so
    // it is found twice, once for each cell. The second is three columns away and out of range.
    // The single-target rule lists a just once.
    EXPECT_EQ(Pick(queen, {.TargetType = Rule::RangeAll, .TargetTeam = Team::Enemy}), "aa");
    EXPECT_EQ(Pick(queen, {.TargetType = Rule::Target, .TargetTeam = Team::Enemy}), "a");
}

TEST_F(Targets, AmongRocks) {
    Begin({"#S#####", "#..x.x#", "#..x..#", "#.....#", "#.....#", "#....x#", "#G#####"});
    Unit& hero = Place(Kind(Archer), {3, 3});
    // Like Pick, but for rocks: it returns the cells in the order found and first clears the
    // hero's side.
    const auto rocks = [&](Rule rule, bool diagonal, Data::ActionType type = Data::ActionType::Damage) {
        hero.AttackDirection = None;
        const Data::Actions row{.TargetType = rule, .Diagonal = diagonal, .ActionType = type};
        std::vector<Vec2Int> cells;
        for (const Tile* tile : hero.UnitAttack->FindTargetTile(hero, row, hero.AttackRange()))
            cells.push_back(tile->GridPosition);
        return cells;
    };
    using Cells = std::vector<Vec2Int>;
    EXPECT_EQ(rocks(Rule::Target, true), (Cells{{3, 4}}));
    EXPECT_EQ(rocks(Rule::RandomTarget, true).size(), 1u);
    // With diagonals the range is a square, so the corners (5, 1) and (5, 5) count. Without them,
    // as in the next check, only the rocks straight above the hero are left.
    EXPECT_EQ(rocks(Rule::RangeAll, true), (Cells{{3, 4}, {3, 5}, {5, 1}, {5, 5}}));
    EXPECT_EQ(rocks(Rule::All, false), (Cells{{3, 4}, {3, 5}}));
    EXPECT_EQ(rocks(Rule::DirectionTargetAll, true), (Cells{{3, 4}, {3, 5}}));
    // The same rule and cell as the first check, but a status effect finds no rock to act on.
    EXPECT_EQ(rocks(Rule::Target, true, Data::ActionType::StatusEffect), Cells());

    // With no monster in reach the hero breaks them, and their cells open.
    Tile& rock = At({3, 4});
    // More than one blow at the hero's power of 10, so the rock has to be struck again before it
    // breaks.
    rock.Rock->Hp = 15;
    StartEmptyWave();
    // Keeps the wave from being won. It is three rows above the hero, outside the range of 2, so
    // the hero is free to turn to the rock.
    AddDummy({1, 6});
    EXPECT_FALSE(rock.IsMove());
    ASSERT_TRUE(RunUntil([&] { return rock.HasBrokenRock(); }, 3));
    EXPECT_TRUE(rock.IsMove() && rock.IsPossiblePlace(false));
    // The broken rock is no longer a target, so the next one up is now the nearest.
    EXPECT_EQ(rocks(Rule::Target, true), (Cells{{3, 5}}));
}

}  // namespace
}  // namespace Testing
