// Whole waves: every monster is accounted for, a seed repeats, and nothing outlives its play.
#include "engine/core/format.h"
#include "game/battle/items/game_item_manager.h"
#include "tests/game/battle/battle_test.h"
#include "tools/autoplay/auto_player.h"

namespace Testing {
namespace {

// The six blocks of L are the legend places, and PlaceArmy names the lower left cell of each. The
// bottom row has two goals, at x 3 and x 7.
const Drawing Gauntlet{"#####S#####", "#LL.....LL#", "#LL.....LL#", "#....m....#",
                       "#LL..o..LL#", "#LL..i..LL#", "#.........#", "#LL...K.LL#",
                       "#LL.....LL#", "#x.......x#", "###G###G###"};

// PlaceArmy fills the field, UseItem sets off an item without a tap on the screen, and Record
// plays a stage from a seed and writes down what the monsters do.
class Waves : public BattleTest {
protected:
    // Shots, blasts, burns, poison, stuns, beasts and skills that run over several frames.
    void PlaceArmy() {
        const std::pair<int, Vec2Int> army[] = {{4005, {1, 8}},  {4009, {8, 8}},  {4007, {1, 5}},
                                                {4012, {8, 5}},  {4004, {1, 2}},  {4011, {8, 2}},
                                                {13005, {4, 8}}, {23005, {6, 8}}, {33005, {4, 6}},
                                                {3001, {6, 6}},  {1002, {4, 4}},  {3002, {3, 4}}};
        // The row itself is not used. The call makes the player own this kind as well.
        Kind(UnitKind::Mixed);
        for (const auto& [id, cell] : army) {
            Data::Unit& kind = Kind(id);
            // Set before the piece is placed, in place of the range of 2 that Kind gives.
            kind.AttackRange = 3;
            kind.SkillValue01 = 2;
            EXPECT_TRUE(Place(kind, cell).IsActivate) << id;
        }
    }

    static void UseItem(int id) {
        // Adds one for each use, so repeated rounds do not run out of the item.
        Data::GameDataManager::AddItem(id, 1, false);
        GameItemManager::Instance().OnClickedItemSlot(*Shown(Format("item{0}", id))->Get<GameItemSlot>());
    }

    // Everything that can be told about a play, frame by frame.
    std::string Record(int seed) {
        // Seeded before the play starts, so that draws made while it starts repeat too.
        Random::SeedAll(seed);
        StartPlay();
        std::string record;
        // The player runs as a task beside the game. Each pass notes the monsters and then lets
        // frames run, until the stage is over.
        for (Task<bool> playing = Autoplay::PlayStage(); !playing.IsDone(); RunFrames()) {
            for (const Monster* monster : Spawner().Monsters())
                record +=
                    fmt::format("{} {} {};", monster->Position().x, monster->Position().y, monster->Hp());
        }
        return record;
    }
};

class WavesAtSpeed : public Waves, public testing::WithParamInterface<float> {};

TEST_P(WavesAtSpeed, EveryMonsterIsReportedExactlyOnce) {
    Begin(Gauntlet);
    PlaceArmy();
    stage.MonSpawn = 30;
    stage.MonHp = 60;
    stage.MonSpeed = 3;
    Play().SpeedUp(GetParam());
    Play().WaveStart();

    // A handle turns false when its monster is released, which the end of the test relies on to
    // find those that were not.
    std::vector<Handle<Monster>> lives;
    std::vector<int> deaths, arrivals;
    // Runs as the condition of RunUntil, so newcomers are picked up while the wave goes on. It
    // ends the wait once the game leaves the battle state.
    const auto watchNewcomers = [&] {
        for (Monster* monster : Spawner().Monsters()) {
            if (std::ranges::count(lives, monster) > 0) continue;
            const std::size_t life = lives.size();
            lives.emplace_back(monster);
            deaths.push_back(0);
            arrivals.push_back(0);
            // Wraps the callback that is already there: it counts and then passes the report on,
            // so the game still hears of it. The index is captured by value, because the vectors
            // may move their elements as they grow.
            monster->OnDead = [&, life, report = monster->OnDead] { ++deaths[life], report(); };
            monster->OnArrived = [&, life, report = monster->OnArrived] { ++arrivals[life], report(); };
            // A few are tough enough to arrive, still burning.
            if (life % 8 == 0) monster->Damaged(-5000, "", Data::AttributeType::Normal);
        }
        return Play().GameState() != GameState::WaveBattle;
    };
    ASSERT_TRUE(RunUntil(watchNewcomers, 120));
    // Time for the last monsters to be released, and for a late second report to show up.
    RunSeconds(1);

    ASSERT_EQ(std::ssize(lives), stage.MonSpawn);
    for (std::size_t life = 0; life < lives.size(); ++life) {
        // A monster that both died and arrived would give 2, and one that vanished without a
        // report 0.
        EXPECT_EQ(deaths[life] + arrivals[life], 1) << "monster " << life;
        EXPECT_FALSE(lives[life]) << "monster " << life << " was never released";
    }
    const auto arrived = std::ranges::count(arrivals, 1);
    EXPECT_EQ(arrived, 4);
    EXPECT_EQ(Play().Heart(), Tables().MaxHeart() - arrived);
    EXPECT_EQ(Play().Wave(), 2);
}
INSTANTIATE_TEST_SUITE_P(, WavesAtSpeed, testing::Values(1.0f, 3.0f));

TEST_F(Waves, AKillingRepeatHitOrALateBlowMakesNoSecondReport) {
    Begin({"#S######", "#......#", "#G######"});
    Unit& hero = Place(Kind(Archer), {6, 1});
    StartEmptyWave();
    // Holds the wave open after the other two are gone. The hero stands five columns away with a
    // range of 2, so its own attacks do not interfere.
    AddDummy({1, 2});
    // On the goal, both arrive as soon as their spawn is over. One burns to death in that very frame.
    Monster &dying = AddWalker({1, 0}, 1), &arriving = AddWalker({1, 0}, 1);
    const Data::Actions burn{.StringFields = {"BurnTick"}, .IntFields = {3}, .FloatFields = {0}},
        poison = burn;
    // Stops at the end of the spawn, so the burns below are in place before the frame that decides
    // both fates.
    ASSERT_TRUE(RunUntil([&] { return arriving.IsSpawned; }, 1));
    // One health and two repeating hits: the first kills, and the second must not report the death
    // again.
    for (const Data::Actions* row : {&burn, &poison}) dying.AddRepeatAction(hero, *row);
    RunFrames();
    ASSERT_TRUE(dying.IsDead && arriving.IsArrived);

    // Damage and a burn for a monster that has already arrived. Neither may turn the arrival into
    // a death as well.
    arriving.Damaged(100, "", Data::AttributeType::Normal);
    arriving.AddRepeatAction(hero, burn);
    RunSeconds(2);
    EXPECT_FALSE(dying.IsArrived || arriving.IsDead);
    EXPECT_EQ(Play().Heart(), Tables().MaxHeart() - 1);
}

TEST_F(Waves, TheSameSeedGivesTheSameBattle) {
    Begin(Gauntlet);
    stage.UseUnit = {1001, 3001, UnitKind::Mixed};
    stage.TotalWave = 2;
    const std::string first = Record(5);
    // Guards against records that match only because hardly anything happened.
    EXPECT_GT(first.size(), 10000u);
    EXPECT_TRUE(Record(6) != first);
    // Seed 5 is played again after another battle, so a match also shows that the earlier plays
    // left nothing behind that changes this one.
    EXPECT_TRUE(Record(5) == first);
}

TEST_F(Waves, TwentyGiveUpsInABusyWaveCarryNothingOver) {
    Begin(Gauntlet);
    stage.MonSpawn = 40;
    stage.MonHp = 400;
    Play().SpeedUp(3);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        PlaceArmy();
        Play().WaveStart();
        // The moment of giving up shifts with each round: 50 to 107 frames into the wave, then 1
        // to 20 after the items, then 0 to 2 before the new play. Shots, burns and skills are thus
        // cut off at different stages.
        RunFrames(50 + 3 * round);
        UseItem(111);
        UseItem(112);
        RunFrames(1 + round);
        // Without monsters still alive, the round would not test giving up in a busy wave.
        ASSERT_FALSE(Spawner().LiveMonsters().empty());
        Play().Giveup();
        RunFrames(round % 3);
        StartPlay();

        EXPECT_TRUE(Spawner().LiveMonsters().empty() &&
                    GameItemManager::Instance().GetStatusEffects().empty());
        ASSERT_EQ(Towers().GetUnits(true).size(), 1u) << "only the map's gate keeper";
        EXPECT_TRUE(Towers().GetUnits(true).front()->StatusEffects().empty());
        for (const char* effect : {"Snowstorm", "Freeze", "Burn", "Slow", "Stun", "Wolf"})
            EXPECT_FALSE(Shown(effect)) << effect;

        // Units and monsters from the pools start clean, and no strike or shot of the last play finds them.
        for (const int id : {Knight, 3002}) {
            Data::Unit& kind = Kind(id);
            // With their own actions removed, a status found on these units could only come from
            // the last play.
            kind.PlaceAction.clear();
            kind.AttackAction.clear();
            // (3, 9) and (7, 9) are grass cells that PlaceArmy does not use, so the next round can
            // place its army.
            const Unit& reused = Place(kind, {id == Knight ? 3 : 7, 9});
            EXPECT_TRUE(reused.StatusEffects().empty() && !reused.UnitAttack->IsLock);
        }
        const Monster& next =
            *Spawner().SpawnMonster({.Hp = Sturdy, .MoveSpeed = 2, .firstName = "mon_01"}, 0);
        RunSeconds(1);
        // A strike or shot left over from the last play would show up within this second as lost
        // health, a changed speed or an effect.
        EXPECT_EQ(next.Hp(), Sturdy);
        EXPECT_EQ(next.MoveSpeed(), 2);
        EXPECT_TRUE(next.StatusEffects().empty());
        Spawner().ClearMonster();
    }
}

}  // namespace
}  // namespace Testing
