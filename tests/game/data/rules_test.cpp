/*
 * Plays the rules for items, stamina, stages, events, passes and heroes against the shipped
 * tables, with a player that the base fixture starts anew. Two kinds of time are at work: Skip
 * moves only the clock, while RunSeconds also runs the frames in which timed rules act.
 * RestartPlayer loads the saved data again, so what a test finds after it was stored. Finished
 * matches are gathered through an event for the tests to inspect.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "game/common/event_manager.h"
#include "game/common/util.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "tests/support/game/game_test.h"

namespace Brackmoor::Data {
namespace {

using testing::ElementsAre;
using Testing::RunSeconds;
using Player = GameDataManager;

class Rules : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Player::MatchEnded().Add(listener, [this](const MatchEnd& end) { matches.push_back(end); });
        // Copied at the start, because some items raise Player::MaxStamina during a test.
        fullStamina = Player::MaxStamina;
    }

    static void Skip(double seconds) {
        // One jump without frames: regained stamina, for example, shows up only once RunSeconds
        // follows.
        DateTime::SetVirtualUtcNow(Util::GetServerTime().AddSeconds(seconds));
    }
    // The result tells whether this win completed a running event, not whether the stage was
    // cleared.
    static bool Win() { return Player::ClearStage(1, Player::GetCurrentStage(), {}); }
    static void Lose() { Player::FailStage(false, 1, 5, 30, {}); }
    static void FinishTutorial() {
        while (Player::GetCountClearStage(false) < 0) Win();
    }

    TableDataManager& tables = TableDataManager::Instance();
    Object listener;
    std::vector<MatchEnd> matches;
    int fullStamina = 0;
};

TEST_F(Rules, ItemsAreAddedSpentAndReported) {
    std::vector<std::array<int, 3>> reports;
    EventManager::Add_Event(EventType::UpdatedResourcesValue, listener, [&](const EventArgs& args) {
        reports.push_back({args.Get<int>(0), args.Get<int>(1), args.Get<int>(2)});
    });
    Player::AddItem(1, 100, false);
    // The last argument turns the report off, so the gold rises to 105 while the listener hears
    // only of the first 100.
    Player::AddItem(1, 5, false, false);
    Player::AddItem(9999, 1, false);
    // Spending is all or nothing: 106 of 105 is refused, leaving 105 = 30 + 75 for the next two
    // calls.
    EXPECT_FALSE(Player::UseItem(ItemKind::Gold, 106, false));
    EXPECT_TRUE(Player::UseItem(ItemKind::Gold, 30, false));
    EXPECT_TRUE(Player::UseItem(ItemKind::Gold, 75, false));

    // Each report holds the item's id, the count after the change and the change itself.
    EXPECT_THAT(reports,
                ElementsAre(ElementsAre(1, 100, 100), ElementsAre(1, 75, -30), ElementsAre(1, 0, -75)));
    EXPECT_THAT(Player::ItemDataStorage().UsedItems, ElementsAre(DBItem{1, 105}));

    // A stamina-time item is not stored; its report names the Stamina entry, with the count added.
    reports.clear();
    Player::AddItem(ItemId(ItemKind::StaminaTime_15), 2, false);
    EXPECT_EQ(Player::GetItem(ItemId(ItemKind::StaminaTime_15)), nullptr);
    EXPECT_THAT(reports, ElementsAre(ElementsAre(2, Player::GetStaminaCount(), 2)));
    EXPECT_EQ(Player::GetItem(9999), nullptr);
    EXPECT_THAT(log.Errors(), testing::HasSubstr("9999"));
}

TEST(ItemLists, AnAddedItemJoinsTheEntryOfItsIdOrEndsTheList) {
    std::vector<DBItem> items{{1, 2, 3}};
    for (const DBItem& added : {DBItem{5, 2}, DBItem{1, 4, 9}, DBItem{5, 3}, DBItem{7, 1, 1}})
        AddItemTo(items, added);
    // Only the count is summed when ids meet: 2 + 4 = 6 for id 1, which keeps its own third value
    // of 3 and ignores the 9.
    EXPECT_THAT(items, ElementsAre(DBItem{1, 6, 3}, DBItem{5, 5}, DBItem{7, 1, 1}));
}

TEST_F(Rules, StaminaChargesFromTheFirstSpendAndReturnsOnePointATick) {
    Player::UseItem(ItemKind::Stamina, 1, true);
    Skip(100);
    Player::UseItem(ItemKind::Stamina, 2, true);
    // The charge began with the first spend, and the second one 100 seconds later must not start
    // it again.
    EXPECT_DOUBLE_EQ(Player::RemainTimeChargeStamina(), Util::TimeChargeStamina() - 100);

    Skip(2 * Util::TimeChargeStamina());
    RunSeconds(1.1);
    // By now two charges are complete, but each tick hands out one: 3 spent less 1 returned leaves
    // 2 missing, and the later tick returns the other.
    EXPECT_EQ(Player::GetStaminaCount(), fullStamina - 2);
    RunSeconds(5);
    EXPECT_EQ(Player::GetStaminaCount(), fullStamina - 1);
}

TEST_F(Rules, StaminaItemsWorkEvenBeforeTheFirstPoint) {
    // Removes the stamina entry itself, so the items below must work without finding one.
    std::erase_if(Player::Items(), [](const DBItem& item) { return item.Id == ItemId(ItemKind::Stamina); });
    Player::AddItem(ItemId(ItemKind::StaminaTime_15), 3, true);
    Player::AddItem(ItemId(ItemKind::StaminaTime_15), 1, true);
    EXPECT_DOUBLE_EQ(Player::RemainTimeInfinityStamina(), 30 * 60);
    for (int i = 0; i < 2; ++i) Player::AddItem(ItemId(ItemKind::MaxStamina_4), 1, true);
    // The second MaxStamina_4 adds nothing: the maximum rises by 4, not by 8.
    EXPECT_EQ(Player::MaxStamina, fullStamina + 4);

    RestartPlayer();
    RunSeconds(fullStamina + 6);
    Lose();
    // The unlimited time is still running after the restart, so the loss costs no stamina.
    EXPECT_EQ(Player::GetStaminaCount(), fullStamina + 4);
}

TEST_F(Rules, ALossCostsOneStaminaAndTheStreakAndAWinNothing) {
    Win();
    EXPECT_EQ(Player::GetCurrentStage(), 2);
    FinishTutorial();
    EXPECT_EQ(Player::WinStreak(), 0);
    for (int i = 0; i < 2; ++i) {
        // Read before each win, because winning moves on to another stage; the first two after the
        // tutorial have to be easy ones.
        EXPECT_GT(tables.GetStage(1, Player::GetCurrentStage())->SuccessRate, 90);
        Win();
    }
    EXPECT_EQ(Player::WinStreak(), 2);
    EXPECT_EQ(Player::GetStaminaCount(), fullStamina);

    Lose();
    EXPECT_EQ(Player::WinStreak(), 0);
    EXPECT_EQ(Player::HighWinStreak(), 2);
    EXPECT_EQ(Player::GetStaminaCount(), fullStamina - 1);
    EXPECT_EQ(matches.back().Result, MatchResult::Loss);
}

TEST_F(Rules, TheDrawLeadsThroughEveryStageOnce) {
    // One win for each stage in the chapter must clear it, which works only if no stage is offered
    // twice.
    for (std::size_t i = 0; i < tables.GetStages(1).size(); ++i) Win();
    EXPECT_TRUE(Player::IsClearChapter(1));
    EXPECT_EQ(Player::GetCurrentStage(), matches.back().Stage);
    Skip(60);
    Win();
    EXPECT_EQ(Player::RemainStageCount(1), 0);
    // The clock stood at noon until the skip, so the extra win a minute later must not overwrite
    // the time of the first clearing.
    EXPECT_EQ(Player::GetChapterData(1).LastClearTime, Noon);
}

TEST_F(Rules, APlayKilledMidWaveIsAGiveUpAtTheNextStart) {
    Player::UseItem(ItemKind::Stamina, 2, true);
    Player::SetPlayingGame();
    // This record is all that is left of the play, as no win or loss is ever reported for it.
    Player::SaveRecentlyPlayData(1, 1, 2, 45, {{101, 1}});
    Skip(Util::TimeChargeStamina());
    RunSeconds(2);
    EXPECT_EQ(Player::GetStaminaCount(), fullStamina - 1);

    RestartPlayer();
    // The second restart checks that the give-up was settled by the first and is not reported or
    // charged again.
    RestartPlayer();
    RunSeconds(5);
    ASSERT_EQ(matches.size(), 1);
    EXPECT_EQ(matches[0].Result, MatchResult::GiveUp);
    EXPECT_EQ(matches[0].Play.LastWave, 2);
    EXPECT_THAT(matches[0].Play.UsedItems, ElementsAre(DBItem{101, 1}));
    // Two spent, one regained during the play and one lost for giving up leave the player two
    // short.
    EXPECT_EQ(Player::GetStaminaCount(), fullStamina - 2)
        << "the point regained in the play is not given twice";
}

TEST_F(Rules, TheDayTurnsAtMidnightUtcEvenWhilePaused) {
    constexpr DailyResetKind kind = DailyResetKind::Daily_Ads_Charge_Stamina;
    RunSeconds(2);
    Player::AddDailyData(kind, true);
    // Three seconds before midnight: after 2.5 seconds the day is still the same, and after 1.6
    // more it has turned.
    DateTime::SetVirtualUtcNow(Noon.AddHours(12).AddSeconds(-3));
    RestartPlayer();
    // Game time stands still from here, so the new day must be noticed by the real clock.
    Time::SetScale(0);
    RunSeconds(2.5);
    EXPECT_EQ(Player::GetDailyRemainCount(kind), Player::GetDailyMaxCount(kind) - 1);
    RunSeconds(1.6);
    EXPECT_EQ(Player::GetDailyCount(kind), 0);

    EXPECT_EQ(Player::AttendenceCount(), 1) << "attendance is counted at a start";
    RestartPlayer();
    EXPECT_EQ(Player::AttendenceCount(), 2);
}

TEST_F(Rules, TheStreakEventIsCompletedByWinsAndFailedByALoss) {
    FinishTutorial();
    const EventData& event = *Player::StartEvent(1);
    Win();
    Lose();
    EXPECT_EQ(event.State, GameEventState::EndFailed);
    // The event has already failed, so this win can't complete it; it has to be started again.
    EXPECT_FALSE(Win());

    Player::StartEvent(1);
    // Only the win that reaches the target returns true, and the count starts from zero after the
    // failure.
    for (int wins = 1; wins <= event.TargetValue; ++wins) EXPECT_EQ(Win(), wins == event.TargetValue);
    EXPECT_EQ(event.State, GameEventState::Completed);
    EXPECT_EQ(event.CompletedCount, 1);
    EXPECT_EQ(Player::StartEvent(99), nullptr);
}

TEST_F(Rules, AnEventWhoseTimeRunsOutEnds) {
    // The edit gives the streak event a limit of 60 seconds in place of 0, which sets none.
    Testing::LoadContent(
        Testing::Edited(Testing::ShippedTableFiles(), "GameEvent.csv", "WinStreak,0,", "WinStreak,60,"));
    Player::StartEvent(1);
    Player::AddCountEvent(1);
    EventData* event = nullptr;
    EXPECT_TRUE(Player::GetGameEvent(GameEventKind::WinStreak, event));
    Skip(60);
    // The limit itself counts as over, and the call still hands out the ended event although it
    // returns false.
    EXPECT_FALSE(Player::GetGameEvent(GameEventKind::WinStreak, event));
    EXPECT_EQ(event->State, GameEventState::EndTimeOver);
    EXPECT_EQ(event->Value + event->TargetValue, 0);
}

TEST_F(Rules, EachPassStepIsClaimedOncePerTrack) {
    EXPECT_FALSE(Player::PossibleGetPassReward(1));
    Win();
    EXPECT_TRUE(Player::PossibleGetPassReward(1));
    PassClaim claim;
    EXPECT_TRUE(Player::PassReward(1, 1, claim, true) && claim.Free && !claim.Premium);
    // The free reward is taken and the premium track is closed, so nothing is left until premium
    // is switched on.
    EXPECT_FALSE(Player::PossibleGetPassReward(1));

    Player::SetPassPremium(1, true);
    EXPECT_TRUE(Player::PossibleGetPassReward(1));
    // The same step pays again, but only on the track not yet claimed.
    EXPECT_TRUE(Player::PassReward(1, 1, claim, true) && !claim.Free && claim.Premium);
    EXPECT_FALSE(Player::PassReward(1, 1, claim, true));
}

TEST_F(Rules, TimedHeroesUnlockOneAfterAnother) {
    const HeroShop& first = *tables.GetHeroShopStartCheck();
    const HeroShop& second = *tables.GetHeroShopByLink(first.UnitId);
    EXPECT_FALSE(Player::PossibleGetHeroUnits());
    // The table gives the wait in hours.
    Skip(first.ConditionInt * 3600);
    RestartPlayer();
    EXPECT_TRUE(Player::PossibleGetUnit(first.UnitId));

    EXPECT_TRUE(Player::AddNewUnit(first.UnitId, true));
    // The second hero's wait has only begun with the first one's arrival.
    EXPECT_FALSE(Player::PossibleGetHeroUnits());
    // Shortens the wait directly, so the second hero is ready without the clock moving.
    Player::DecreaseTimeEvent(TimeEventKind::GetHero, second.UnitId, second.ConditionInt, 1, true);
    EXPECT_TRUE(Player::PossibleGetUnit(second.UnitId));
    EXPECT_THAT(Player::GetHeroUnits(), ElementsAre(first.UnitId));
}

TEST_F(Rules, AKnownUnitIsNotOwnedAndRecordsKeepTheirAddresses) {
    const DBItem* stamina = Player::GetItem(ItemId(ItemKind::Stamina));
    std::vector<int> added;
    EXPECT_TRUE(Player::AddNewUnits(std::array{2001, 1001, 2001, 4001}, added));
    // The repeated 2001 is added once, and the order of the request is kept.
    EXPECT_THAT(added, ElementsAre(2001, 1001, 4001));
    EXPECT_FALSE(Player::AddNewUnit(1001, true));
    // Known units have a count of 0, come sorted by id, and leave out the hero 4001.
    EXPECT_THAT(Player::GetUnits(false), ElementsAre(DBItem{1001, 0, 1}, DBItem{2001, 0, 1}));

    // So many new records would move the entries of a plain growing array; the pointer taken above
    // must stay readable, even past the reset.
    for (int id = 0; id < 200; ++id) Player::SetItemData({50000 + id}, false);
    Player::ResetInit();
    EXPECT_EQ(stamina->Count, fullStamina);
}

TEST_F(Rules, WithoutADocumentEverythingReadsBlankAndNothingIsSaved) {
    // A second reset in a row must do no harm.
    Player::ResetInit();
    Player::ResetInit();
    Player::AddItem(1, 100, true);
    Player::SetPlayingGame();
    Win();
    Lose();
    Player::Commit();
    // Gives a delayed save the time to run, so a wrong write would show after the restart.
    RunSeconds(3);
    EXPECT_EQ(
        Player::GetItemCount(ItemKind::Gold) + Player::GetStaminaCount() + Player::GetCountClearStage(true),
        0);

    RestartPlayer();
    EXPECT_EQ(Player::GetStaminaCount(), fullStamina);
    // Wins and losses without a loaded document are not even reported as matches.
    EXPECT_TRUE(matches.empty());
    EXPECT_EQ(log.Errors(), "");
}

}  // namespace
}  // namespace Brackmoor::Data
