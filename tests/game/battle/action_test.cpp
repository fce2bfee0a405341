// What action rows and status effects do.
#include <gmock/gmock.h>

#include "game/battle/heroes/gate_keeper_unit.h"
#include "game/battle/heroes/sub_unit_wild.h"
#include "tests/game/battle/battle_test.h"

namespace Testing {
namespace {

using Type = Data::ActionType;
using Effect = Data::StatusEffectType;

// Flat damage; a row that runs itself; a skill that fires a projectile at everyone.
const std::string MoreActions =
    "901,Flat7,Attack,0,Target,true,0,1,Enemy,false,Damage,,0,,Normal,7,0,100,false,false,\n"
    "902,Loop,,0,Target,true,0,1,Enemy,false,Action,,0,Flat7|Loop,Normal,,,100,false,false,\n"
    "903,Flat100,Skill,0,Target,true,0,1,Enemy,false,Damage,,0,,Normal,100,0,100,false,false,\n"
    "904,Barrage,Skill,0,All,true,0,-1,Enemy,false,Damage,Star,0,,Normal,1,0,100,false,false,\n";

// Builds a status effect row that is not left to chance. The kind doubles as the row's id; `value`
// is a percentage for speeds and powers, `seconds` the duration, and `overlap` lets effects of one
// name add up.
Data::Actions EffectRow(const std::string& kind, int value, float seconds, bool overlap = false) {
    return {.StringId = kind,
            .ActionType = Type::StatusEffect,
            .StringFields = {kind},
            .IntFields = {value},
            .FloatFields = {seconds},
            .Probability = 100,
            .Overlap = overlap};
}

using Actions = BattleTest;

TEST_F(Actions, EachTypeAppliedToAMonster) {
    struct Case {
        const char* Name;
        Data::Actions Row;
        // What the monster has lost at once and two seconds later, and what one out of the hero's sight has.
        float AtOnce = 0, Later = 0, Bystander = 0;
    };
    // The damage row adds 100 percent of the hero's attack power of 10 to its flat 5, which is 15.
    // Three repeats of Flat7 come half a second apart, none at once, and make 21. The Action row
    // reaches all enemies with Flat7 and Flat100, 107 each, bystander included. The remaining rows
    // must do nothing.
    const std::vector<Case> cases{
        {"damage", {.ActionType = Type::Damage, .IntFields = {5}, .FloatFields = {100}}, 15, 15},
        {"repeat",
         {.ActionType = Type::RepeatToTarget,
          .StringFields = {"Flat7"},
          .IntFields = {3},
          .FloatFields = {0.5f}},
         0,
         21},
        {"further rows",
         {.TargetType = Data::TargetType::All,
          .TargetTeam = Data::TargetTeam::Enemy,
          .ActionType = Type::Action,
          .StringFields = {"Flat7", "Flat100"}},
         107,
         107,
         107},
        {"an unknown effect", EffectRow("Hiccups", 1, 5)},
        {"the effect None", EffectRow("None", 1, 5)},
        {"none", {.ActionType = Type::None}},
        {"Repeat", {.ActionType = Type::Repeat}},
        {"SkillEffect", {.ActionType = Type::SkillEffect}},
        {"ChainCheck out of place", {.ActionType = Type::ChainCheck}},
        {"ChainLock out of place", {.ActionType = Type::ChainLock}},
        {"SpawnSubUnit out of place", {.ActionType = Type::SpawnSubUnit}}};

    Begin(Meadow, MoreActions);
    Unit& hero = Place(Kind(Archer), {1, 1});
    StartEmptyWave();
    for (Case each : cases) {
        Spawner().ClearMonster();
        Monster &struck = AddDummy({8, 8}), &bystander = AddDummy({9, 9});
        AwaitSpawns();
        // The rows written out above leave the probability open; with 100 no case depends on
        // chance.
        each.Row.Probability = 100;
        hero.ApplyUnitAction(struck, each.Row);
        EXPECT_FLOAT_EQ(Sturdy - struck.Hp(), each.AtOnce) << each.Name;
        // The damage row gives no effect and still expects one, so that one comes with the dummy.
        // No row here may add a second.
        EXPECT_EQ(struck.StatusEffects().size(), 1u) << each.Name;
        RunSeconds(2);
        EXPECT_FLOAT_EQ(Sturdy - struck.Hp(), each.Later) << each.Name;
        EXPECT_FLOAT_EQ(Sturdy - bystander.Hp(), each.Bystander) << each.Name;
    }
}

TEST_F(Actions, EachStatusEffectActsWhileItLasts) {
    struct Case {
        const char* Kind;
        int Value;
        // The defaults are the figures without any effect, so a case that names none expects no
        // change in them.
        float MonsterSpeed = 4, HeroPower = 10, HeroSpeed = 1;
    };
    // Speeds and powers change by a percentage: -25 turns a speed of 4 into 3. There are limits:
    // -90 would leave 0.4 but stops at 2, 90 would give 7.6 but stops at 5, and an attack speed
    // raised by 5000 percent would be 51 but stops at 10.
    const Case cases[] = {{"MovSpeed", -25, 3},
                          {"MovSpeed", -90, 2},
                          {"MovSpeed", 90, 5},
                          {"Stun", 0, 0},
                          {"Freeze", 0, 0},
                          {"AtkPower", 20, 4, 12},
                          {"AtkSpeed", 50, 4, 10, 1.5f},
                          {"AtkSpeed", 5000, 4, 10, 10},
                          {"AtkSpeedUp", 50},
                          {"Poison", 50},
                          {"Burn", 50},
                          {"AddAtkCount", 50},
                          {"BuffPower", 50}};
    Begin();
    Data::Unit& idle = Kind(Archer);
    // `idle` refers to the row both heroes are placed from, so neither has an attack that could
    // disturb the figures.
    idle.AttackAction.clear();
    Unit &hero = Place(idle, {1, 1}), &caster = Place(idle, {2, 1});
    StartEmptyWave();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Kind);
        Spawner().ClearMonster();
        Monster& monster = *Spawner().SpawnMonster({.Hp = Sturdy, .MoveSpeed = 4, .firstName = "mon_01"}, 0);
        caster.ApplyUnitAction(monster, EffectRow(each.Kind, each.Value, 0.5f));
        caster.ApplyUnitAction(hero, EffectRow(each.Kind, each.Value, 0.5f));
        RunSeconds(0.45);
        EXPECT_FLOAT_EQ(monster.MoveSpeed(), each.MonsterSpeed);
        EXPECT_FLOAT_EQ(hero.AttackPower(), each.HeroPower);
        EXPECT_FLOAT_EQ(hero.AttackSpeed(), each.HeroSpeed);
        RunSeconds(0.1);
        EXPECT_TRUE(monster.StatusEffects().empty() && hero.StatusEffects().empty());
    }

    caster.ApplyUnitAction(caster, EffectRow("BuffPower", 30, 9));
    caster.ApplyUnitAction(hero, EffectRow("AtkPower", 20, 9));
    // The caster's BuffPower is added to the percentage it hands out: 20 + 30 = 50 percent, and 10
    // becomes 15.
    EXPECT_FLOAT_EQ(hero.AttackPower(), 15);
    Monster& slow = AddWalker({5, 5});
    hero.ApplyUnitAction(slow, EffectRow("MovSpeed", -50, 9));
    EXPECT_EQ(slow.MoveSpeed(), 1) << "no monster is slower than a cell a second";
}

TEST_F(Actions, EffectsOfOneNameCompete) {
    struct Case {
        const char* Name;
        StatusEffect Stored, Next;
        float Sum;
    };
    // For plain effects the duration decides, not the value: 1 for 3 seconds beats 4 for 2.
    // Eternal beats a longer duration, Overlap keeps both, 1 + 4 = 5, and between two Infinite
    // ones the value decides.
    const Case cases[] = {
        {"a shorter one loses", {.Duration = 2, .StatusValue = 1}, {.Duration = 1, .StatusValue = 4}, 1},
        {"a longer one wins", {.Duration = 2, .StatusValue = 4}, {.Duration = 3, .StatusValue = 1}, 1},
        {"an eternal one wins",
         {.Duration = 2, .StatusValue = 1},
         {.Duration = 1, .StatusValue = 4, .Eternal = true},
         4},
        {"overlapping ones add up",
         {.Duration = 2, .StatusValue = 1},
         {.Duration = 1, .StatusValue = 4, .Overlap = true},
         5},
        {"of two endless ones the stronger stays",
         {.Duration = -1, .StatusValue = 4, .Infinite = true},
         {.Duration = -1, .StatusValue = 1, .Infinite = true},
         4}};
    Begin();
    // `each` is a copy because the loop fills in the names. The heroes stay on the board, so each
    // case takes the next tile.
    for (int x = 1; Case each : cases) {
        Unit& hero = Place(Kind(Archer), {x++, 5});
        for (StatusEffect* effect : {&each.Stored, &each.Next}) {
            effect->effectName = "Blessing";
            effect->statusEffect = Effect::AtkPower;
            hero.StatusEffect(*effect, "PowerUp");
        }
        EXPECT_EQ(hero.SumOf(Effect::AtkPower), each.Sum) << each.Name;
        EXPECT_NE(hero.GetNode().Find("PowerUp"), nullptr) << each.Name;
        hero.BattleEnd();
        // BattleEnd clears timed and Infinite effects alike; an Eternal one remains, with its
        // PowerUp node.
        EXPECT_EQ(hero.StatusEffects().size(), each.Next.Eternal ? 1u : 0u) << each.Name;
        EXPECT_EQ(hero.GetNode().Find("PowerUp") != nullptr, each.Next.Eternal) << each.Name;
    }
}

TEST_F(Actions, TilesChangeWhoStandsOnThem) {
    // The first text is the top row, so the monster enters at {1, 4} and walks down to {1, 0} past
    // `m`, `o` and `i`.
    Begin({"#S####", "#mpsr#", "#o...#", "#i...#", "#G####"});
    Data::Unit& idle = Kind(Archer);
    idle.AttackAction.clear();
    Unit& strong = Place(idle, {2, 3});
    // Without the tile this would be 4 plus the whole of an attack power of 10, or 14.
    EXPECT_FLOAT_EQ(strong.DamageOf({.IntFields = {4}, .FloatFields = {100}}), 21);
    EXPECT_FLOAT_EQ(Place(idle, {3, 3}).AttackSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(Place(idle, {4, 3}).AttackRangeForUI(), 3);
    for (const int y : {1, 2}) Place(idle, {2, y});

    StartEmptyWave();
    Monster& monster = *Spawner().SpawnMonster({.Hp = Sturdy, .MoveSpeed = 2, .firstName = "mon_01"}, 0);
    // The entries follow the walk from top to bottom. A speed of 2 becomes 1.2, 2 and 3.4, and
    // only the middle tile doubles a fire damage of 10 to 20.
    for (const auto [y, speed, burn] : {std::tuple{3, 1.2f, 10.0f}, {2, 2.0f, 20.0f}, {1, 3.4f, 10.0f}}) {
        ASSERT_TRUE(RunUntil([&] { return monster.CurrentTile() == &At({1, y}); }, 3));
        EXPECT_FLOAT_EQ(monster.MoveSpeed(), speed);
        const float before = monster.Hp();
        monster.Damaged(10, "", Data::AttributeType::Fire);
        EXPECT_FLOAT_EQ(before - monster.Hp(), burn);
    }
}

TEST_F(Actions, ChainsLockAndStrengthen) {
    Begin();
    const Data::Unit &musketeer = Kind(3002), &knight = Kind(Knight);
    Unit &first = Place(musketeer, {1, 1}), &second = Place(musketeer, {2, 1});
    EXPECT_TRUE(first.UnitAttack->IsLock && second.UnitAttack->IsLock);
    // {3, 2} touches {2, 1} by a corner only, so it joins no chain and stays locked, while {1, 2}
    // makes a third with the other two and unlocks them.
    Unit& lone = Place(musketeer, {3, 2});
    Place(musketeer, {1, 2});
    EXPECT_FALSE(first.UnitAttack->IsLock || second.UnitAttack->IsLock);

    // The row holds a percentage. Three knights in a line give three times as much to the one at
    // its end.
    const float perLink = static_cast<float>(Tables().GetAction("ShieldWall")->IntFields[0]) / 100;
    Unit& wall = Place(knight, {9, 9});
    for (const int y : {8, 7}) Place(knight, {9, y});
    EXPECT_FLOAT_EQ(wall.SumOf(Effect::AtkPower), 3 * perLink);

    StartEmptyWave();
    const Monster& besideTheLoneOne = AddDummy({5, 3});
    RunSeconds(2);
    EXPECT_TRUE(lone.UnitAttack->IsLock);
    EXPECT_EQ(besideTheLoneOne.Hp(), Sturdy);
}

TEST_F(Actions, ASkillTakesThePlaceOfEveryFourthAttack) {
    Begin({"####S#", "#LL..#", "#LL..#", "####G#"}, MoreActions);
    Data::Unit& kind = Kind(Queen);
    kind.StartAction.clear();
    kind.AttackAction = {"Flat7"};
    kind.SkillAction01 = {"Flat100"};
    kind.SkillType01 = Data::SkillType::AttackCount;
    // Three plain attacks load the skill, which then takes the place of the fourth: 7, 7, 7, 100.
    kind.SkillValue01 = 3;
    const Unit& queen = Place(kind, {1, 1});
    StartEmptyWave();
    const Monster& monster = AddDummy({3, 2});

    std::vector<float> blows;
    // A blow is read as a drop in health, so `hp` holds the last health seen. Two blows landing
    // together would show up as one.
    for (float hp = Sturdy; blows.size() < 8; hp = monster.Hp()) {
        ASSERT_TRUE(RunUntil([&] { return monster.Hp() != hp; }, 1.1));
        blows.push_back(hp - monster.Hp());
    }
    EXPECT_THAT(blows, testing::ElementsAre(7, 7, 7, 100, 7, 7, 7, 100));
    EXPECT_EQ(queen.UnitSpriteAnimation->Facing(), Direction::Right);
}

TEST_F(Actions, ShotsNeverHitTheNextLifeOfTheirTarget) {
    Begin({"########S#", "#LL......#", "#LL......#", "########G#"}, MoreActions);
    Data::Unit& kind = Kind(4009);
    kind.AttackAction.clear();
    kind.SkillAction01 = {"Barrage"};
    Unit& ninja = Place(kind, {1, 1});
    StartEmptyWave();
    for (const int x : {6, 7, 8}) AddDummy({x, 1});
    AwaitSpawns();

    // One shot is in the air and two are still to be fired.
    ASSERT_TRUE(ninja.UnitAttack->Skill(ninja));
    ninja.UnitAttack->SkillAction(ninja);
    Spawner().ClearMonster();
    // The new dummies stand where the old ones stood, so a shot that follows a place or a reused
    // object, rather than one life, would hit them. Barrage takes 1 health, enough to show.
    for (const int x : {6, 7, 8}) AddDummy({x, 1});
    RunSeconds(3);
    for (const Monster* monster : Spawner().Monsters()) EXPECT_EQ(monster->Hp(), Sturdy);
}

TEST_F(Actions, BeastsHoldOneMonsterEachForTenStrikes) {
    Begin({"#####S#", "#LL...#", "#LL...#", "#####G#"});
    Data::Unit& kind = Kind(4007);
    kind.AttackAction.clear();
    Unit& mother = Place(kind, {1, 1});
    StartEmptyWave();
    const Monster &one = AddDummy({3, 1}), &other = AddDummy({4, 2}), &far = AddDummy({5, 2});
    ASSERT_TRUE(RunUntil([&] { return one.WildUnitForStop && other.WildUnitForStop; }, 2));
    RunSeconds(12);
    EXPECT_FALSE(one.WildUnitForStop || other.WildUnitForStop);
    // Two beasts hold the two closer monsters; the third must stay unhurt even after the others
    // are let go.
    EXPECT_THAT((std::array{one.Hp(), other.Hp(), far.Hp()}), testing::ElementsAre(900, 900, Sturdy));

    // The search includes the node itself: the mother and two beasts make 3, and winning the wave
    // takes the beasts away.
    EXPECT_EQ(mother.GetNode().GetAllInChildren<Unit>().size(), 3u);
    Play().GameForceWinWave();
    EXPECT_EQ(mother.GetNode().GetAllInChildren<Unit>().size(), 1u);
}

// A beast that was between two strikes when its wave ended has waited long enough to go hunting at once.
TEST_F(Actions, ABeastBackFromThePoolKeepsTheTimeOfItsLastWave) {
    Begin({"#####S#", "#LL...#", "#LL...#", "#####G#"});
    Data::Unit& kind = Kind(4007);
    kind.AttackAction.clear();
    // One strike in 4 seconds, so the 1.5 seconds below end between two strikes.
    kind.AttackSpeed = 0.25f;
    Unit& mother = Place(kind, {1, 1});
    const auto beastStates = [&] {
        std::vector<UnitState> states;
        for (const Unit* unit : mother.GetNode().GetAllInChildren<Unit>()) {
            if (dynamic_cast<const SubUnitWild*>(unit)) states.push_back(unit->State());
        }
        std::ranges::sort(states);
        return states;
    };
    StartEmptyWave();
    const Monster& prey = AddDummy({3, 1});
    AddDummy({5, 2});
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(prey.WildUnitForStop); }, 2));
    RunSeconds(1.5);
    Play().GameForceWinWave();

    StartEmptyWave();
    AddDummy({5, 2});
    // One monster can occupy one beast, so the other stays idle. Two frames are far too short for
    // a new wait of 4 seconds.
    RunFrames(2);
    EXPECT_THAT(beastStates(), testing::ElementsAre(UnitState::None, UnitState::Idle));
}

TEST_F(Actions, AGateKeeperFallsAfterTenAttacksAndRisesForMore) {
    Begin({"#S##", "#.K#", "#G##"});
    auto& keeper = dynamic_cast<GateKeeperUnit&>(*Towers().GetUnits(false).at(0));
    StartEmptyWave();
    // The health is counted in blows: ten of the hundred are gone when the keeper falls, and 90
    // are left.
    const Monster& monster = AddDummy({1, 1}, 100 * keeper.AttackPower());
    ASSERT_TRUE(RunUntil([&] { return keeper.State() == UnitState::Dead; }));
    EXPECT_FLOAT_EQ(monster.Hp(), 90 * keeper.AttackPower());
    EXPECT_FALSE(At({2, 1}).IsMove());

    // Each row gives one more attack, 90 - 2 = 88. They overlap, so that the second does not
    // merely compete with the first.
    for (int i = 0; i < 2; ++i) keeper.ApplyUnitAction(keeper, EffectRow("AddAtkCount", 0, 0.1f, true));
    RunSeconds(5);
    EXPECT_FLOAT_EQ(monster.Hp(), 88 * keeper.AttackPower());
    EXPECT_EQ(keeper.State(), UnitState::Dead);
}

TEST_F(Actions, AStatueFightsOnceItIsOwned) {
    Begin({"####S#", "#WW..#", "#WW..#", "####G#"});
    // The statue is already among the heroes, although it does not attack until RefreshHero is
    // called for the queen.
    ASSERT_EQ(Towers().GetHeroUnits().size(), 1u);
    StartEmptyWave();
    const Monster& monster = AddDummy({3, 1});
    RunSeconds(2);
    EXPECT_EQ(monster.Hp(), Sturdy);
    Kind(Queen);
    Towers().RefreshHero(Queen);
    EXPECT_TRUE(RunUntil([&] { return monster.Hp() < Sturdy; }, 2));
}

// These log errors on purpose.
class FaultyRows : public BattleTest {
    // Goes straight to GameTest's teardown, past whatever BattleTest adds to it.
    void TearDown() override { GameTest::TearDown(); }
};

TEST_F(FaultyRows, AreLoggedAndThePlayGoesOn) {
    Begin(Meadow, MoreActions);
    Data::Unit& kind = Kind(Archer);
    // No row is called Nothing; the attack must log that and still go on to Flat7.
    kind.AttackAction = {"Nothing", "Flat7"};
    kind.AttackSpeed = 0;
    Unit& hero = Place(kind, {5, 5});
    StartEmptyWave();
    Monster& monster = AddDummy({5, 6});
    RunSeconds(3);
    EXPECT_EQ(monster.Hp(), Sturdy - 7) << "an attack speed of 0 allows one attack";

    hero.ApplyUnitAction(monster, *Tables().GetAction("Loop"));
    hero.ApplyUnitAction(monster, {.StringId = "Short", .ActionType = Type::Damage, .Probability = 100});
    // Loop names itself and must be stopped. With 7 already lost to the attack, at most 13 rounds
    // of 7 fit: 7 + 91 = 98. Short carries no damage figures at all.
    EXPECT_GT(monster.Hp(), Sturdy - 100);
    for (const char* name : {"\"Nothing\"", "\"Loop\"", "\"Short\""})
        EXPECT_THAT(log.Errors(), testing::HasSubstr(name));
}

// A template that holds another class of hero, or none at all, gives no hero; the other hero goes back to its
// pool for the next taker.
TEST_F(FaultyRows, ATemplateWithoutTheWantedHeroGivesNone) {
    Begin();
    Resources::Register("Units/Bare", [](Node&) {});
    // A copy, so that the archer's own row keeps its template.
    Data::Unit bare = Kind(Archer);
    bare.PrefabName = "Bare";
    EXPECT_EQ(TakeUnit<Unit>(bare), nullptr);

    const Data::Unit& archer = Kind(Archer);
    Unit* const hero = TakeUnit<Unit>(archer);
    ASSERT_NE(hero, nullptr);
    hero->Release();
    // The wrong class gives null, but the hero drawn from the pool for it must not be lost.
    EXPECT_EQ(TakeUnit<GateKeeperUnit>(archer), nullptr);
    EXPECT_EQ(TakeUnit<Unit>(archer), hero) << "the archer went back to its pool";
}

}  // namespace
}  // namespace Testing
