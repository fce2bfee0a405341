// When adverts are shown, and how products are paid for.
#include <gmock/gmock.h>

#include <numeric>

#include "engine/core/random.h"
#include "game/common/event_manager.h"
#include "game/data/player/game_data_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/ui/rewards/item_reward_popup.h"
#include "game/ui/store/store_popup.h"
#include "packages/ads/ad_manager.h"
#include "tests/support/ui/ui_test.h"

namespace Brackmoor::Game {
namespace {

using namespace Testing;
using namespace Korvin::Ads;
using Data::GameDataManager;
using Data::ItemKind;
using Data::PriceType;
using testing::ElementsAre;
using Facade = KorvinPackageManager;

// Its adverts are over at once.
struct InstantAdverts final : IAdMediation {
    // IsReady answers for interstitials and videos alike. Rewards is what a video reports when it
    // ends, so a video can be shown and still earn nothing.
    bool IsReady = true, Rewards = true;
    int Banners = 0, Interstitials = 0, Videos = 0;

    std::string MediationName() const override { return "instant"; }
    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    void LoadBanner(LoadCallback) override {}
    void LoadBanner(BannerType, AdPosition, LoadCallback) override {}
    void LoadBanner(BannerType, float, float, LoadCallback) override {}
    void ShowBanner() override { ++Banners; }
    void HideBanner() override {}
    void DestroyBanner() override {}
    void LoadInterstitial(LoadCallback) override {}
    bool CanShowInterstitial() const override { return IsReady; }
    void ShowInterstitial(const AdEventParams&, std::function<void()> onClosed) override {
        ++Interstitials;
        // Called before ShowInterstitial returns, so a test can read the results without running
        // frames.
        onClosed();
    }
    void LoadRewardVideo(LoadCallback) override {}
    bool CanShowRewardVideo() const override { return IsReady; }
    void ShowRewardVideo(const AdEventParams&, std::function<void(bool)> onRewarded) override {
        ++Videos;
        onRewarded(Rewards);
    }
};

class Offers : public UiTest {
protected:
    static constexpr int Horn = 101;

    void SetUp() override {
        UiTest::SetUp();
        Random::SeedAll(1);
        auto owned = std::make_unique<InstantAdverts>();
        // The pointer is taken before ownership moves to AdManager. It lets tests set the flags
        // and read the counters, and is good only while AdManager keeps the object.
        adverts = owned.get();
        AdManager::Initialize(std::move(owned));
    }

    static void SetProgress(int days, int clearedStages) {
        GameDataManager::UserDataStorage().AttendanceData->AttendanceCount = days;
        std::vector<int>& cleared = GameDataManager::GetChapterData(1).ClearStages;
        // Exactly the stages 1 to clearedStages count as cleared in chapter 1, whatever was there
        // before: 3 gives 1, 2, 3.
        cleared.resize(clearedStages);
        std::iota(cleared.begin(), cleared.end(), 1);
    }
    static void Give(ItemKind item, int count = 1) {
        GameDataManager::AddItem(static_cast<int>(item), count, false);
    }

    // In percent, each time clear of the cap.
    double ShareShown(void (*rule)()) {
        constexpr int Tries = 4000;
        adverts->Interstitials = 0;
        for (int i = 0; i < Tries; ++i) {
            // Forgets the last advert before every try; otherwise the minimum gap between adverts
            // would hide the chance being measured.
            Facade::LastTimeShowIntersitial = DateTime::MinValue();
            rule();
        }
        return 100.0 * adverts->Interstitials / Tries;
    }

    // Two horns, for 100 gold where that applies.
    static Data::ShopProductList Product(PriceType price) {
        Data::ShopProductList product;
        product.PriceType = price;
        product.CostItemId = static_cast<int>(ItemKind::Gold);
        product.CostItemValue = 100;
        product.RewardItemId = {Horn};
        // The 99 has no item to go with it. Only the two horns may arrive, which the checks on the
        // horn count confirm.
        product.RewardItemValue = {2, 99};
        return product;
    }
    template <class Product>
    void Buy(const Product& product) {
        // Drops earlier answers, so that a test sees what this purchase alone reported: nothing
        // yet, one answer or too many.
        answers.clear();
        Facade::Purchase(product, [this](bool bought) { answers.push_back(bought); }, "store");
    }
    static void CloseRewards() {
        RunSeconds(2);
        ItemRewardPopup* popup = nullptr;
        // The popup is looked up by the pointer's type. If none is open, as after a refused
        // purchase, nothing is clicked.
        if (Popups().IsOpenPopup(popup)) popup->OnClickClose();
        Settle();
    }

    InstantAdverts* adverts = nullptr;
    std::vector<bool> answers;
    Object listener;
};

TEST_F(Offers, InterstitialsGrowLikelierWithClearsAndDays) {
    // The clears sit on both sides of each step: 14 and 15, 24 and 25, 34 and 35. The chance after
    // a loss follows the days instead, from 50 on day 2 to 100 on day 6, and the last row shows
    // that the two do not mix. On day 1 there are no adverts even with 40 clears.
    const struct {
        int Days, Clears, AfterClear, AfterLoss;
    } cases[] = {{1, 40, 0, 0},   {2, 14, 0, 50},   {3, 15, 25, 65}, {4, 24, 25, 80},
                 {5, 25, 50, 95}, {6, 34, 50, 100}, {2, 35, 100, 50}};
    // 0 and 100 percent must be met exactly. Elsewhere chance spreads the result: over 4000 tries
    // at 50 percent the standard deviation is about 0.8 points, so 3 leaves ample room.
    const auto slack = [](int percent) { return percent % 100 == 0 ? 0 : 3; };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.Days << " days, " << row.Clears << " clears");
        SetProgress(row.Days, row.Clears);
        EXPECT_NEAR(ShareShown(Facade::ShowInterstitialByClear), row.AfterClear, slack(row.AfterClear));
        EXPECT_NEAR(ShareShown(Facade::ShowInterstitialByFail), row.AfterLoss, slack(row.AfterLoss));
    }
}

TEST_F(Offers, OnlyLossesKeepNinetySecondsApart) {
    // With 6 days and 35 clears both chances are 100 percent, so only the gap can hold an advert
    // back.
    SetProgress(6, 35);
    Facade::ShowInterstitialByFail();
    RunSeconds(89);
    Facade::ShowInterstitialByFail();
    EXPECT_EQ(adverts->Interstitials, 1);
    // Now 91 seconds after the first advert, so a loss may show one again. The clear that follows
    // at once shows its own without waiting.
    RunSeconds(2);
    Facade::ShowInterstitialByFail();
    EXPECT_EQ(adverts->Interstitials, 2);
    Facade::ShowInterstitialByClear();
    EXPECT_EQ(adverts->Interstitials, 3);
}

TEST_F(Offers, EachRemovalItemRemovesItsOwnAdverts) {
    SetProgress(6, 35);
    // The first number is how many banners and interstitials remain, the second how many videos.
    // Basic removes the unasked adverts, Upgrade the videos and Premium both.
    for (const auto& [item, unasked, videos] :
         {std::tuple{ItemKind::Remove_AD_Basic, 0, 1}, std::tuple{ItemKind::Remove_AD_Upgrade, 1, 0},
          std::tuple{ItemKind::Remove_AD_Premium, 0, 0}}) {
        SCOPED_TRACE(EnumName(item));
        // Each item is tried alone, or the effects of the earlier ones would add up.
        GameDataManager::Items().clear();
        Give(item);
        adverts->Banners = adverts->Interstitials = adverts->Videos = 0;
        bool rewarded = false;
        Facade::ShowBanner();
        Facade::ShowInterstitialByClear();
        Facade::ShowRewardVideo([&](bool earned) { rewarded = earned; }, "test");
        EXPECT_EQ(adverts->Banners, unasked);
        EXPECT_EQ(adverts->Interstitials, unasked);
        EXPECT_EQ(adverts->Videos, videos);
        // Where the video is removed the reward is still given, so the player loses nothing by
        // owning the item.
        EXPECT_TRUE(rewarded);
    }
}

TEST_F(Offers, EveryPriceTypeDeliversOnceAndForGood) {
    Give(ItemKind::Gold, 100);
    for (const PriceType price : {PriceType::InApp, PriceType::AD, PriceType::Item, PriceType::Free}) {
        SCOPED_TRACE(EnumName(price));
        const int horns = GameDataManager::GetItemCount(Horn),
                  gold = GameDataManager::GetItemCount(ItemKind::Gold);
        Buy(Product(price));
        // A free product answers at once, the others only after the reward popup has been closed.
        // In each case there must be exactly one answer in the end.
        EXPECT_EQ(answers.size(), price == PriceType::Free ? 1u : 0u);
        CloseRewards();
        EXPECT_THAT(answers, ElementsAre(true));
        EXPECT_EQ(GameDataManager::GetItemCount(Horn), horns + 2);
        EXPECT_EQ(GameDataManager::GetItemCount(ItemKind::Gold), gold - (price == PriceType::Item ? 100 : 0));
    }
    const int horns = GameDataManager::GetItemCount(Horn);
    // Reads the horns again after a restart, so a delivery that was never saved would show up
    // here.
    RestartPlayer();
    EXPECT_EQ(GameDataManager::GetItemCount(Horn), horns);
}

TEST_F(Offers, OnlyMoneyPurchasesAreCountedWithTheirPrice) {
    Give(ItemKind::Gold, 100);
    for (const PriceType price : {PriceType::AD, PriceType::Item, PriceType::Free}) {
        Buy(Product(price));
        CloseRewards();
    }
    // Bought by name and not as a product row. It is the only purchase here that adds to the count
    // and the amount; the three before it must leave both alone.
    Buy(std::string("Gold_2"));
    CloseRewards();
    EXPECT_THAT(answers, ElementsAre(true));
    RestartPlayer();
    EXPECT_EQ(GameDataManager::GetTotalBuyCount(), 1);
    EXPECT_FLOAT_EQ(GameDataManager::UserDataStorage().TotalBuyAmount, 1.99f);
}

TEST_F(Offers, WhatIsNotPaidIsNotDelivered) {
    const int horns = GameDataManager::GetItemCount(Horn);
    // One gold short of the price of 100. The purchase answers false, the store opens and the 99
    // stay.
    Give(ItemKind::Gold, 99);
    Buy(Product(PriceType::Item));
    EXPECT_THAT(answers, ElementsAre(false));
    StorePopup* store = nullptr;
    EXPECT_TRUE(Popups().IsOpenPopup(store));
    EXPECT_EQ(GameDataManager::GetItemCount(ItemKind::Gold), 99);

    // The video is shown but earns nothing: the answer is false, though the advert still counts as
    // watched.
    adverts->Rewards = false;
    Buy(Product(PriceType::AD));
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(GameDataManager::GetWatchedAdsCount(), 1);

    adverts->IsReady = false;
    Buy(Product(PriceType::AD));
    // With no video ready there is no answer at all, neither true nor false. The horns are
    // compared here for all three attempts together.
    EXPECT_THAT(answers, ElementsAre());
    EXPECT_EQ(GameDataManager::GetItemCount(Horn), horns);
}

TEST_F(Offers, StaminaTimeIsAnnouncedOnTheStaminaEntryWithNoChange) {
    std::vector<std::array<int, 3>> reports;
    EventManager::Add_Event(EventType::UpdatedResourcesValue, listener, [&](const EventArgs& args) {
        // The item, its new total and the change, in that order.
        reports.push_back({args.Get<int>(0), args.Get<int>(1), args.Get<int>(2)});
    });
    Data::ShopProductList product = Product(PriceType::Free);
    product.RewardItemId = {Horn, static_cast<int>(ItemKind::StaminaTime_15)};
    product.RewardItemValue = {2, 1};
    Buy(product);
    CloseRewards();
    // Read after the delivery, so the reports must already carry the new totals. The stamina time
    // appears under item 2 with a change of 0, not under its own id.
    const int stamina = GameDataManager::GetStaminaCount(), horns = GameDataManager::GetItemCount(Horn);
    EXPECT_THAT(reports, ElementsAre(ElementsAre(Horn, horns, 2), ElementsAre(2, stamina, 0)));
}

class BadOffers : public Offers {
    // Passes over the TearDown of the classes in between, since these tests log errors on purpose.
    void TearDown() override { GameTest::TearDown(); }
};

TEST_F(BadOffers, AreRefusedByNameBeforeAnythingIsPaid) {
    Give(ItemKind::Gold, 100);
    Data::ShopProductList product = Product(PriceType::Item);
    product.RewardItemId = {987654};
    Buy(product);
    EXPECT_THAT(answers, ElementsAre(false));
    // The price could have been paid, so an untouched 100 shows that the unknown reward was found
    // before any gold was taken.
    EXPECT_EQ(GameDataManager::GetItemCount(ItemKind::Gold), 100);
    Buy(std::string("NoSuchProduct"));
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(log.Errors(),
                testing::AllOf(testing::HasSubstr("987654"), testing::HasSubstr("NoSuchProduct")));
}

}  // namespace
}  // namespace Brackmoor::Game
