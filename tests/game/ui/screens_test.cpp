/*
 * Drives popups, panels and the resource bar by tapping named nodes and running simulated seconds,
 * then checks both the text on screen and the player data behind it. The player data is reached
 * through static GameDataManager calls, so a test shapes it first and then calls Show, and calls
 * Show or Refresh again where an open popup must pick up a change. The review, event and item
 * reward popups give their answer through a task, which is taken before the tap or the close that
 * completes it. Checks made right after a short run of time depend on how long an animation or
 * countdown lasts, so the seconds and the expected texts belong together.
 */
#include "engine/core/encoding.h"
#include "engine/core/time.h"
#include "engine/host/preferences.h"
#include "game/common/localization/localization_manager.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/hud/new_item_popup.h"
#include "game/stage/pass/pass_popup.h"
#include "game/ui/heroes/hero_popup.h"
#include "game/ui/rewards/event_popup.h"
#include "game/ui/rewards/gacha_box_popup.h"
#include "game/ui/rewards/item_reward_popup.h"
#include "game/ui/settings/review_popup.h"
#include "game/ui/settings/support_mail.h"
#include "game/ui/store/charge_stamina.h"
#include "game/ui/store/store_popup.h"
#include "game/ui/top_bar/top_resource_ui.h"
#include "game/ui/units/unit_info_panel.h"
#include "game/ui/units/unit_list_popup.h"
#include "game/ui/units/unit_popup.h"
#include "tests/support/ui/ui_test.h"

namespace Brackmoor::Game {
namespace {

using Data::GameDataManager;
using Data::ItemKind;
using Testing::Await;
using Testing::RunSeconds;

// Whether the popup had begun to close when its waiter went on.
Task<> RecordClosingAtTheResult(ReviewPopup* popup, bool* isClosing) {
    // The flag is read as soon as the coroutine resumes, so it records the popup's state at the
    // moment of the result and not some frames later. Both pointers are used after the suspension,
    // so what they point to must outlive the task.
    co_await popup->AwaitResult();
    *isClosing = popup->IsClosing();
}

class Screens : public Testing::UiTest {
protected:
    // Adds stages 1 to count of chapter 1, both ends included. A second call with a higher count
    // adds the earlier stages again: after ClearStages(4), ClearStages(5) repeats 1 to 4 and adds
    // 5 for the first time.
    static void ClearStages(int count) {
        for (int stage = 1; stage <= count; ++stage) GameDataManager::GetChapterData(1).AddClearStage(stage);
    }
    static int Gold() { return GameDataManager::GetItemCount(ItemKind::Gold); }
    // Replaces the balance instead of adding to it. The purchase test counts on this: it goes from
    // 799 to 1600, and one price of 800 must then leave exactly 800.
    static void SetGold(int amount) {
        GameDataManager::SetItemData({ItemId(ItemKind::Gold), amount, 1}, false);
    }
};

TEST_F(Screens, AGoldHeroCostsItsPriceOnce) {
    // One gold short of the price, so the purchase must be refused and the hero stay unowned.
    SetGold(799);
    Open<HeroPopup>().Show();
    Tap("hero4003");
    Tap("UnitPopup/buttonBuyGold");
    EXPECT_EQ(TextOf("ToastMessage"), "Not enough gold.");
    EXPECT_FALSE(GameDataManager::GetItem(4003));

    // Enough for two purchases at 800. A second charge would therefore go through and leave 0,
    // where too small a balance would hide it.
    SetGold(1600);
    UnitPopup* unit = nullptr;
    // An assertion and not an expectation, because unit stays null when the popup isn't open and
    // is dereferenced next.
    ASSERT_TRUE(Popups().IsOpenPopup(unit));
    // The handler is copied out so that it can be called twice in a row, with no frame between the
    // calls and whatever the first one does to the popup.
    const auto buy = unit->OnBuyGold;
    buy();
    buy();
    // The balance and the hero are checked after the restart, so the purchase has to outlast it.
    RestartPlayer();
    EXPECT_EQ(Gold(), 800);
    EXPECT_TRUE(GameDataManager::GetItem(4003));
}

TEST_F(Screens, AnAdvertHeroCountsItsAdvertsInWordsOnly) {
    GameDataManager::AddWatchedAds();
    GameDataManager::AddWatchedAds();
    Open<HeroPopup>().Show();
    EXPECT_EQ(TextOf("hero4009/buttonAds"), "2 / 5");
    // The progress stands on the button as text alone, with no slider anywhere below it.
    EXPECT_TRUE(Shown("hero4009/buttonAds")->GetAllInChildren<Slider>(true).empty());
}

TEST_F(Screens, AClaimIsCelebratedForASecondAndThenShowsTheHero) {
    ClearStages(4);
    HeroPopup& heroes = Open<HeroPopup>();
    heroes.Show();
    EXPECT_EQ(TextOf("hero4001/buttonStageClear"), "4 / 5");
    ClearStages(5);
    // The popup is already open, so the fifth cleared stage reaches it through Refresh for this
    // one hero.
    heroes.Refresh(4001);

    Tap("hero4001");
    // This press comes before the 0.7 seconds below have run, so it must not skip the celebration.
    // The same touch afterwards leads on to the hero.
    Press(PointOf("HeroRewardPopup"));
    EXPECT_FALSE(Shown("UnitPopup"));
    RunSeconds(0.7);
    Tap("HeroRewardPopup");
    EXPECT_TRUE(Shown("UnitPopup"));
    // The hero was granted by the claim, so the unit popup must not offer it again and the card
    // behind must already show it as owned.
    EXPECT_FALSE(Shown("UnitPopup/buttonGet"));
    EXPECT_TRUE(Shown("hero4001/buttonOwn"));
}

TEST_F(Screens, AHerosWaitRunsOutOnScreenAndStartsTheNext) {
    GameDataManager::InitUserData();
    // Three seconds ahead, so that the run of 4.5 seconds below passes the end with 1.5 to spare.
    GameDataManager::GetTimeEvent(Data::TimeEventKind::GetHero, 4004)->endTime =
        DateTime::UtcNow().AddSeconds(3);
    // Hero 4007 depends on 4004, which isn't owned yet, so the popup names the missing hero.
    // ShowUnit goes straight to one unit: the hero list stays hidden and there is no button to
    // browse on.
    Popups().GetPopup<HeroPopup>().ShowUnit(4007);
    EXPECT_EQ(TextOf("HeroLocktext"), "Requires " + Localize("Unit_Name_4004"));
    EXPECT_FALSE(Shown("HeroPopup") || Shown("buttonNext"));

    Popups().GetPopup<HeroPopup>().ShowUnit(4004);
    EXPECT_FALSE(Shown("objectEndTime"));
    RunSeconds(4.5);
    EXPECT_EQ(TextOf("textTimeLock"), "00:00:00");
    Tap("objectEndTime");
    EXPECT_TRUE(GameDataManager::GetItem(4004));
    // Owning 4004 is what sets the wait for 4007 going, so its timer exists only after the claim
    // above.
    EXPECT_TRUE(HeroOffer::For(4007)->HasTimer());
}

TEST_F(Screens, BrowsingGoesRoundTheUnitsOnShow) {
    UnitListPopup& list = Open<UnitListPopup>();
    list.Show({1001, 1002, 2001, 2002});
    // The second Show must replace the first list. The card tapped below is 2001, the last of the
    // three, so Next wraps round to 1001 and Prev wraps back to 2001. Were 2002 left over from the
    // first list, Next would stop there instead.
    list.Show({1001, 1002, 2001});
    Tap("UnitListPopup/card");
    Tap("buttonNext");
    EXPECT_EQ(TextOf("UnitPopup/textTitle"), Localize("Unit_Name_1001"));
    Tap("buttonPrev");
    EXPECT_EQ(TextOf("UnitPopup/textTitle"), Localize("Unit_Name_2001"));
}

TEST_F(Screens, TheInfoPanelDropsTheDecimalOfWholeStatsOnly) {
    // The value 2.04 is shown as 2.0 and keeps its decimal, since the stat itself isn't whole; 12
    // is whole and loses it.
    UnitInfoPanel::Build(AddScreen(), "info").Show("Archer", "", 12, 2.04f, 1.5f);
    EXPECT_EQ(TextOf("slotPower/Value"), "12");
    EXPECT_EQ(TextOf("slotSpeed/Value"), "2.0");
    EXPECT_EQ(TextOf("slotRange/Value"), "1.5");
}

TEST_F(Screens, RewardsCloseOnlyAfterTheLastAndTakeTheBoxAlong) {
    // With game time stopped, the popups can only reach their results if their waits and
    // animations don't depend on the time scale.
    Time::SetScale(0);
    GachaBoxPopup& box = Open<GachaBoxPopup>();
    box.Show(151);
    EXPECT_TRUE(Await(box.AwaitResult()));

    ItemRewardPopup& popup = Open<ItemRewardPopup>();
    popup.Show(std::vector<Data::DBItem>(6, {1, 5}));
    // Taken before the next Show, which replaces these six rewards while they are still being
    // presented. The replaced showing must finish its task too, or its waiter would hang.
    const Task<bool> replaced = popup.AwaitResult();
    popup.Show(std::vector<Data::DBItem>{{1, 10}, {101, 2}, {102, 3}});
    Task<bool> result = popup.AwaitResult();
    RunSeconds(0.7);
    EXPECT_TRUE(replaced.IsDone());
    // Too early: the three rewards are not all out yet, so the press must leave the popup open and
    // the result pending.
    Press(PointOf("ItemRewardPopup"));
    EXPECT_FALSE(result.IsDone());

    RunSeconds(2);
    // Three slots, and not six or nine, show that nothing of the replaced showing is left.
    EXPECT_EQ(popup.GetNode().GetAllInChildren<UISlot>().size(), 3u);
    Tap("ItemRewardPopup");
    EXPECT_TRUE(Await(std::move(result)));
    // The gacha box was still open underneath, and it must be gone together with the rewards.
    EXPECT_FALSE(Popups().IsOpenPopup());
}

TEST_F(Screens, OnlyTheNegativeButtonGivesAnEventUp) {
    for (const bool givesUp : {true, false}) {
        EventPopup& popup = Open<EventPopup>();
        popup.ShowWarning({.EventId = 1});
        Task<bool> result = popup.AwaitResult();
        givesUp ? Tap("buttonNegative") : Popups().CloseAllPopup();
        // Being closed from outside answers true, the same as not giving up; the negative button
        // is the way to false.
        EXPECT_EQ(Await(std::move(result)), !givesUp);
    }
}

TEST_F(Screens, AReviewNeedsAStarButCanBeLeftWithout) {
    for (const bool rates : {false, true}) {
        ReviewPopup& popup = Open<ReviewPopup>();
        popup.Show();
        Task<bool> result = popup.AwaitResult();
        Tap("buttonConfirm");
        // Without a star the confirm button must do nothing, so the task is still open for the
        // taps that follow.
        EXPECT_FALSE(result.IsDone());
        Tap("star3");
        // A star is chosen in both rounds, so the answer depends on the last button alone: confirm
        // gives true and close gives false.
        Tap(rates ? "buttonConfirm" : "buttonClose");
        EXPECT_EQ(Await(std::move(result)), rates);
    }
}

// What the lobby does once the review has its result opens other popups: this one is on its way out by then.
TEST_F(Screens, AReviewIsClosedBeforeItsWaiterGoesOn) {
    ReviewPopup& popup = Open<ReviewPopup>();
    popup.Show();
    bool isClosing = false;
    const Task<> waiter = RecordClosingAtTheResult(&popup, &isClosing);
    Tap("star4");
    Tap("buttonConfirm");
    // The taps alone must have carried the waiter to its end. Otherwise isClosing would still hold
    // its initial false and tell nothing about the popup.
    ASSERT_TRUE(waiter.IsDone());
    EXPECT_TRUE(isClosing);
}

TEST_F(Screens, OnlyFiveStarsOpenTheStoresReview) {
    for (const int stars : {4, 5}) {
        // Removes what an earlier round or test stored, so that GetString falls back to "False"
        // unless this round writes the key.
        Engine::Preferences::DeleteKey("Review");
        ReviewPopup& popup = Open<ReviewPopup>();
        popup.Show();
        Task<bool> result = popup.AwaitResult();
        Tap(Format("star{0}", stars));
        Tap("buttonConfirm");
        // Four stars count as a given review too; the difference lies in the stored flag and not
        // in the answer.
        EXPECT_TRUE(Await(std::move(result)));
        EXPECT_EQ(Engine::Preferences::GetString("Review", "False"), stars == 5 ? "True" : "False") << stars;
        EXPECT_EQ(Shown("ReviewPopup"), nullptr);
    }
}

// Step 2 is made one of every pass: its lock and highlight follow pass 0, which nobody can take.
TEST_F(Screens, AStepOfEveryPassFollowsThePremiumTrackOfItsOwn) {
    // The edited table has to be loaded before the popup builds its steps from it.
    Testing::LoadContent(
        Testing::Edited(Testing::ShippedTableFiles(), "Pass.csv", "2,Pass_1_02,1,", "2,Pass_1_02,0,"));
    ClearStages(2);
    GameDataManager::PassFreeReward(1, 2, false);
    PassPopup& popup = Open<PassPopup>();
    popup.Show(1);
    Settle();
    EXPECT_TRUE(Shown("step1/premiumLock") && Shown("step2/premiumLock"));
    // Taking the premium track opens both steps on screen at once, whichever pass they follow.
    Tap("buttonTakePremium");
    EXPECT_FALSE(Shown("step1/premiumLock") || Shown("step2/premiumLock"));

    // A new Show judges each step by its own pass again: step 1 stays open, while step 2 is locked
    // once more because pass 0 was not taken.
    popup.Show(1);
    Settle();
    EXPECT_TRUE(!Shown("step1/premiumLock") && Shown("step2/premiumLock"));
    EXPECT_TRUE(Shown("step1/SetReawrd") && !Shown("step2/SetReawrd"));
}

TEST_F(Screens, ANewShowingOfTheNewItemsStartsWithoutTheTouchPrompt) {
    NewItemPopup& popup = Open<NewItemPopup>();
    // This first showing runs until the touch prompt is visible, so that the next one would reveal
    // a prompt left over from it.
    popup.ShowItem(Data::TableDataManager::Instance().GameItems().at(0)->Id);
    RunSeconds(1.2);
    EXPECT_TRUE(Shown("NewItemPopup/objectTouch"));
    Tap("NewItemPopup");
    Tap("NewItemPopup");
    ASSERT_FALSE(Shown("NewItemPopup"));

    // A tile kind without a look is skipped, and leaves nothing to show.
    Open<NewItemPopup>().Show({9999});
    EXPECT_FALSE(Shown("NewItemPopup/objectTouch"));
    // With nothing to present, a single tap is enough to close the popup.
    Tap("NewItemPopup");
    EXPECT_FALSE(Shown("NewItemPopup"));
}

TEST_F(Screens, TheTopBarCountsUpAndFollowsStamina) {
    SetGold(100);
    TopResourceUI::BuildBar(AddScreen(), "bar");
    // The balance goes from 100 to 1100 and the text counts up over about half a second. After
    // 0.25 seconds it is halfway, at 100 + 500 = 600, and the 50 either way leaves room for frame
    // length. After 0.55 seconds it must have arrived.
    GameDataManager::AddItem(ItemId(ItemKind::Gold), 1000, false);
    RunSeconds(0.25);
    EXPECT_NEAR(std::stoi(TextOf("topGold/textValue")), 600, 50);
    RunSeconds(0.3);
    EXPECT_EQ(TextOf("topGold/textValue"), "1100");

    // Stamina is full at first, so nothing is charging; spending one point starts the timer.
    EXPECT_FALSE(Shown("objTimer"));
    GameDataManager::UseItem(ItemKind::Stamina, 1, false);
    EXPECT_TRUE(Shown("objTimer"));
    // The charge timer goes on counting by the second, and speaks the language chosen meanwhile.
    RunSeconds(0.1);
    const std::string charging = TextOf("objTimer/textTimer");
    RunSeconds(1);
    EXPECT_NE(TextOf("objTimer/textTimer"), charging);
    LocalizationManager::Instance().SetLanguage(LocalizationLanguage::KO);
    RunSeconds(0.1);
    // The text must end in the Korean word for seconds, although the timer was already running
    // when the language changed.
    EXPECT_TRUE(TextOf("objTimer/textTimer").ends_with("초")) << TextOf("objTimer/textTimer");
    LocalizationManager::Instance().SetLanguage(LocalizationLanguage::EN);
    // Unlimited stamina for two seconds. Half a second in, about 1.5 are left and the text still
    // reads 00:02. After 2.5 seconds it has run out, and the bar returns to the count, one below
    // the maximum because of the point spent above.
    GameDataManager::AddTimeInfinityStamina(2);
    RunSeconds(0.5);
    EXPECT_EQ(TextOf("topPower/textValue"), "00:02");
    RunSeconds(2);
    const int most = GameDataManager::MaxStamina;
    EXPECT_EQ(TextOf("topPower/textValue"), Format("{0} / {1}", most - 1, most));
}

TEST_F(Screens, TheStoreOffersWhatThePlayerCanStillBuy) {
    const int tutorial = Data::TableDataManager::Instance().TutorialStage();
    StorePopup& store = Open<StorePopup>();
    // One stage short of the eighth after the tutorial, which is where the package lock goes away.
    ClearStages(tutorial + 7);
    store.Show();
    EXPECT_TRUE(Shown("Package_1/objLock") && Shown("Removeads_1") && Shown("Removeads_2") &&
                !Shown("Removeads_3"));

    ClearStages(tutorial + 8);
    // Owning the basic removal withdraws the first two offers and brings up the third. With the
    // upgrade owned as well, nothing is left to sell and the whole section disappears, while the
    // gold slots stay.
    GameDataManager::AddItem(ItemId(ItemKind::Remove_AD_Basic), 1, false);
    store.Show();
    EXPECT_TRUE(!Shown("objLock") && !Shown("Removeads_1") && !Shown("Removeads_2") && Shown("Removeads_3"));

    GameDataManager::AddItem(ItemId(ItemKind::Remove_AD_Upgrade), 1, false);
    store.Show();
    EXPECT_FALSE(Shown("objShopRemoveAds"));
    EXPECT_EQ(Shown("goldSlots")->Children().size(), 6u);
}

TEST_F(Screens, StaminaIsOfferedOnlySoOftenADay) {
    constexpr auto limit = Data::DailyResetKind::Daily_Ads_Charge_Stamina;
    GameDataManager::CheckDailyData();
    // With this the reward comes without an advert.
    GameDataManager::AddItem(ItemId(ItemKind::Remove_AD_Premium), 1, false);
    const int uses = GameDataManager::GetDailyMaxCount(limit), before = GameDataManager::GetStaminaCount();
    // Runs one round more than the limit allows. With a limit of 3 the button would read 3 / 3, 2
    // / 3, 1 / 3 and 0 / 3, and the fourth tap must give nothing, so the stamina grows by 2 * 3 =
    // 6.
    for (int use = 0; use <= uses; ++use) {
        Util::ShowChargeStamina();
        EXPECT_EQ(TextOf("textBtnADCount"), Format("{0} / {1}", uses - use, uses));
        Tap("buttonAD");
        Popups().CloseAllPopup();
    }
    EXPECT_EQ(GameDataManager::GetStaminaCount(), before + 2 * uses);
}

TEST_F(Screens, TheSupportMailIsEscapedAndKoreanOnlyForKoreans) {
    // The ampersand in the ID must arrive as %26, because a bare one would end the body and begin
    // a new field of the mail link.
    const std::string url = SupportMailUrl("a&b");
    EXPECT_TRUE(url.starts_with("mailto:support@tovrenhal.example?body=Thank%20you%20")) << url;
    EXPECT_TRUE(url.ends_with("&subject=%5BTovrenhal%20CS%5D%20-%20")) << url;
    EXPECT_NE(url.find("Player%20ID%20%3A%20a%26b%0A"), std::string::npos);

    LocalizationManager::Instance().SetLanguage(LocalizationLanguage::KO);
    // Korean letters are percent-encoded in the link, so the text is decoded before the search.
    EXPECT_NE(UrlDecode(SupportMailUrl("id")).find("발생 일시 : 2026년"), std::string::npos);
}

}  // namespace
}  // namespace Brackmoor::Game
