/*
 * Plays stages in the real scene and checks waves, hearts, speed, pauses, rerolls, tutorial and
 * unlocks. The fixture opens the lobby, which fills the stage row; a test then edits that row and
 * calls StartPlay, which hands the scene a pointer to it and waits for WaveReady. Edits made
 * before the lobby opens would be overwritten. Time moves only as the tests run frames, so they
 * wait for a state or for a number of seconds before they check.
 */
#include "engine/core/time.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "tests/game/stage/stage_test.h"

namespace Testing {
namespace {

class PlayTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        OpenLobby();
    }

    static void KillAll() {
        // The handler is copied before it is called, so it stays alive even if running it replaces
        // or clears the monster's OnDead.
        for (Monster* monster : Spawner().Monsters()) std::function(monster->OnDead)();
    }
};

TEST_F(PlayTest, AWaveIsWonOnlyWhenAllOfItHasSpawned) {
    stage.TotalWave = 1;
    StartPlay();
    Play().WaveStart();
    // Monsters are killed at each check, so the field is emptied again and again while others are
    // still to come. The wave must not end until SpawnCount has reached MonSpawn.
    ASSERT_TRUE(RunUntil([] {
        KillAll();
        return Play().GameState() != GameState::WaveBattle;
    }));
    EXPECT_EQ(Spawner().SpawnCount, stage.MonSpawn);
    EXPECT_EQ(Play().GameState(), GameState::GameResult);

    // The result is a second away, and giving up meanwhile changes nothing.
    Play().Giveup();
    RunSeconds(2);
    EXPECT_TRUE(Shown("objectWin"));
    EXPECT_EQ(GameDataManager::WinStreak(), 1);
    EXPECT_TRUE(GameDataManager::IsFullStamina());
}

TEST_F(PlayTest, ABossComesFirstAndTakesThreeHeartsAndALossEndsTheSpawning) {
    // So many monsters that the spawning cannot finish by itself before the hearts run out; when
    // the count stops later, the loss has stopped it.
    stage.MonSpawn = 1000;
    stage.BossWave = {1};
    stage.BossHp = {777};
    stage.BossPrefab = {"Boss_01"};
    StartPlay();
    Play().WaveStart();
    RunSeconds(0.8);
    ASSERT_EQ(Spawner().Monsters().size(), 2u);
    EXPECT_EQ(Spawner().Monsters()[0]->Hp(), 777);
    EXPECT_EQ(Spawner().Monsters()[1]->Hp(), stage.MonHp);

    // The boss is at the head of the line, so the first drop in hearts is its own: from 5 straight
    // to 2.
    ASSERT_TRUE(RunUntil([] { return Play().Heart() < 5; }, 120));
    EXPECT_EQ(Play().Heart(), 2);
    ASSERT_TRUE(Reaches(GameState::GameResult));
    const int spawned = Spawner().SpawnCount;
    RunSeconds(4);
    EXPECT_EQ(Spawner().SpawnCount, spawned);
    EXPECT_TRUE(Shown("objectContinue"));
}

TEST_F(PlayTest, SpeedSteps) {
    struct Case {
        bool IsOpen;
        float From, Up, Down;
    };
    for (const Case step : {Case{false, 1, 1.5, 1}, Case{false, 1.5, 1, 1}, Case{false, 3, 1, 1},
                            Case{true, 1.5, 2, 1}, Case{true, 2, 3, 1.5}, Case{true, 3, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << step.From << (step.IsOpen ? " open" : " closed"));
        Play().WatchedSpeedUpAd = step.IsOpen;
        // A value other than 0 sets the speed, and 0 steps on from it. With the faster speeds
        // open, 2 steps up to 3 and down to 1.5, and 3 goes round to 1. While they are closed,
        // stepping up from 1.5 already returns to 1.
        Play().SpeedUp(step.From);
        Play().SpeedUp(0);
        EXPECT_EQ(Play().SpeedValue(), step.Up);
        Play().SpeedUp(step.From);
        Play().SpeedDown(0);
        EXPECT_EQ(Play().SpeedValue(), step.Down);
    }
    // What an advert has opened ends with the play.
    StartPlay();
    EXPECT_EQ(Play().SpeedValue(), 1);
    EXPECT_FALSE(Play().AreFasterSpeedsOpen());
}

TEST_F(PlayTest, TimeStandsStillUntilTheLastPauseEnds) {
    StartPlay();
    Play().WaveStart();
    Subscription offer = Play().HoldPause();
    Play().Pause(true);
    // A speed chosen during a pause is kept but not applied: the scale stays 0 after the first of
    // the two pauses ends and becomes 2 after the second.
    Play().SpeedUp(2);
    offer.Reset();
    EXPECT_EQ(Time::Scale(), 0);
    Play().Pause(false);
    EXPECT_EQ(Time::Scale(), 2);
    Play().GameForceWinWave();
    EXPECT_EQ(Time::Scale(), 1);
}

// The wave's end and the next wave's start play out behind the offer; a pause taken afterwards holds.
TEST_F(PlayTest, AWaveThatEndsUnderAPauseLetsTimeRun) {
    StartPlay();
    Play().WaveStart();
    Subscription offer = Play().HoldPause();
    Play().GameForceWinWave();
    EXPECT_EQ(Time::Scale(), 1);
    const Subscription menu = Play().HoldPause();
    // The wave's end has already let time run in spite of this hold. Releasing it late must not
    // lift the newer pause, which is still held.
    offer.Reset();
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(PlayTest, RerollsAreFreeAndThenPaid) {
    GameDataManager::AddItem(1, 30, true);
    StartPlay();
    for (const char* left : {"3 / 3", "2 / 3", "1 / 3"}) {
        EXPECT_EQ(TextOf("textRerollCount"), left);
        Tap("buttonReroll");
    }
    EXPECT_EQ(TextOf("textRerollCost"), "20");
    EXPECT_EQ(GameDataManager::GetItemCount(1), 30);
    // The three free rerolls leave the 30 untouched. The first paid one takes 20, and the second
    // is refused because 10 does not cover it.
    EXPECT_TRUE(Play().RerollUnit());
    EXPECT_FALSE(Play().RerollUnit());
    EXPECT_EQ(GameDataManager::GetItemCount(1), 10);
}

// A draw that the rules do not call for would shift every later draw of a seeded run.
TEST_F(PlayTest, TheWinStreakCheckDrawsOnlyWhereAChanceApplies) {
    using State = Data::GameEventState;
    const struct {
        State State;
        int Value, TargetValue;
        bool Draws;
    } cases[] = {{State::EndFailed, 1, 0, false},    {State::None, 0, 0, false},
                 {State::EndCompleted, 4, 2, false}, {State::Activate, 9, 3, false},
                 {State::EndFailed, 2, 0, true},     {State::EndCompleted, 0, 3, true},
                 {State::EndCompleted, 5, 0, true}};
    // StartPlay is not called here, so the check has to be given its stage directly.
    Play().StageData = &stage;
    Data::EventData& record = *GameDataManager::CreateGameEvent(Data::GameEventKind::WinStreak);
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(row.State) << " " << row.Value << " " << row.TargetValue);
        record.State = row.State;
        record.Value = row.Value;
        record.TargetValue = row.TargetValue;
        // A copy of the generator taken before the check gives the same next bits as the shared
        // one unless something was drawn in between.
        Random before = Random::Shared();
        Task<> check = Play().CheckWinStreakEvent();
        EXPECT_EQ(Random::Shared().NextBits() != before.NextBits(), row.Draws);
        // The comparison is made before the task is awaited. Closing the popups then lets a check
        // that is waiting for an answer finish, so that no task is left over for the next row.
        Popups().CloseAllPopup();
        Await(std::move(check));
    }
}

// Here errors are meant to be logged.
class UnfitStageTest : public PlayTest {
    // Goes straight to the base version and passes over the TearDown of the classes in between.
    void TearDown() override { GameTest::TearDown(); }
};

TEST_F(UnfitStageTest, IsNamedAndCostsNothing) {
    const std::vector<std::pair<std::string, void (*)(Data::Stage&)>> faults{
        {"MapSize", [](Data::Stage& row) { row.MapSize = {11}; }},
        {"UnitCount", [](Data::Stage& row) { row.UnitCount = {4}; }},
        {"MonSpawn", [](Data::Stage& row) { row.MonSpawn = 0; }},
        {"UseUnit", [](Data::Stage& row) { row.UseUnit = {}; }},
        {"spawn", [](Data::Stage& row) { row.MapId = 9999; }}};
    for (const auto& [named, spoil] : faults) {
        // A fresh capture for each fault, so that an error logged for an earlier one cannot
        // satisfy the search.
        const LogCapture logged;
        Data::Stage row = stage;
        spoil(row);
        Play().StageData = &row;
        Play().StartGame(true, false);
        RunSeconds(1);
        // The scene holds a pointer to the local row, which is gone at the end of this pass.
        Play().StageData = &stage;
        EXPECT_NE(logged.Errors().find(named), std::string::npos) << named;
        EXPECT_TRUE(Lobby().IsAcitve()) << named;
        EXPECT_FALSE(GameDataManager::StageDataStorage().PlayingData) << named;
    }
}

TEST_F(StageTest, ARetryBeginsTheLessonAfresh) {
    Await(Autoplay::OpenGameScene());
    ASSERT_TRUE(RunUntil([] { return Shown("messenger/objNext"); }));
    const std::string first = TextOf("messenger/textMessage");
    // Moves the lesson past its first message, so that the retry has a goal point and messages to
    // take down. It must then begin again with the message remembered above.
    Press({540, 1080});
    ASSERT_TRUE(Shown("goalPoint"));

    Play().StartGame(true, true);
    EXPECT_FALSE(TutorialManager::Instance().IsPlaying());
    EXPECT_FALSE(Shown("goalPoint") || Shown("objectBlackBack") || Shown("messenger"));
    ASSERT_TRUE(RunUntil([] { return Shown("messenger/objNext"); }));
    EXPECT_EQ(TextOf("messenger/textMessage"), first);
}

TEST_F(StageTest, APlayUnlocksOneItemEvenWhenItIsContinued) {
    for (int number = 1; number <= 10; ++number) GameDataManager::ClearStage(1, number, {});
    Await(Autoplay::OpenGameScene());
    // This test does not open the lobby through the fixture, so it has to fill the stage row
    // itself.
    stage = *Tables().GetStage(1, 4);
    const auto readThePopups = [] {
        // Taps until the popup has gone, at most 30 times so that one that never closes cannot
        // hang the test. The wait afterwards gives another popup time to appear.
        for (int taps = 0; taps < 30 && Shown("NewItemPopup"); ++taps) {
            Press({540, 1080});
            RunSeconds(1.2);
        }
        RunSeconds(3);
    };
    StartPlay();
    ASSERT_TRUE(Shown("NewItemPopup"));
    readThePopups();
    readThePopups();
    EXPECT_FALSE(Shown("NewItemPopup"));

    // Continuing after a loss must not count as a new play: the first item stays the only one of
    // the two that is unlocked.
    Play().WaveLose();
    Play().PlayContinue();
    readThePopups();
    EXPECT_TRUE(GameDataManager::IsUnlockItem(Tables().GameItems()[0]->Id));
    EXPECT_FALSE(GameDataManager::IsUnlockItem(Tables().GameItems()[1]->Id));
}

}  // namespace
}  // namespace Testing
