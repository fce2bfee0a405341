// The player's document on the real store, with the real services and a guest account.
#include <gmock/gmock.h>

#include "engine/net/reachability.h"
#include "game/data/player/game_data_manager.h"
#include "packages/account/auth_account_service.h"
#include "packages/auth-session/auth_session_storage.h"
#include "packages/save-store/firestore_client.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/game/shipped_content.h"
#include "tests/support/services/local_services.h"

namespace Brackmoor::Data {
namespace {

namespace Accounts = Korvin::Account::AuthAccountService;
using Sdk::DocumentDatabase;
using Testing::Await;
using Testing::RunSeconds;
using Player = GameDataManager;

class Document : public Testing::EngineTest {
protected:
    // The order counts: the clock and tables come first, then the session, and the account service
    // needs its guest provider before SignIn can log in.
    void SetUp() override {
        DateTime::SetVirtualUtcNow(DateTime::UtcNow());
        Testing::LoadContent();
        Korvin::Session::StartUp::Main();
        Korvin::Account::AuthProviderBuilder providers;
        Accounts::Initialize(providers.UseSignInWithGuest(), "", std::nullopt, false);
        SignIn();
    }

    void TearDown() override {
        // The player's data is static, so it is let go before the engine shuts down and can't
        // reach the next test.
        Player::ResetInit();
        EngineTest::TearDown();
    }

    static void SignIn() {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_EQ(Await(Accounts::LogInAsync(Korvin::Account::AuthPlatformType::Guest)),
                  Korvin::Auth::EResultCode{});
    }
    static void Load() {
        Await(Player::InitializeFirestoreClient());
        Player::InitailizeTime();
    }
    static std::string Path() { return "user/" + Accounts::AccountId(); }
    // Writes past the player's own code, which lets a test plant a document that the game would
    // not produce.
    static void Store(const char* game) {
        Await(DocumentDatabase::Instance().SetAsync(Path(), {{"Game", ParseJson(game)}}));
    }
    static Json Stored() {
        // Saves are written in the background, so reading without this wait could return an older
        // document.
        Await(DocumentDatabase::Instance().WaitForPendingWritesAsync());
        return Await(DocumentDatabase::Instance().GetAsync(Path())).Fields;
    }

    // Leaves one point of stamina charging.
    static void MakeProgress() {
        // Stamina starts at 0 and needs this time to fill up, so the loss that follows is the one
        // point left to recharge.
        RunSeconds(Player::MaxStamina + 1);
        Player::FailStage(false, 1, 1, 1, {});
        for (int i = 0; i < 5; ++i) Player::ClearStage(1, Player::GetCurrentStage(), {});
        Player::AddItem(ItemId(ItemKind::Gold), 321, true);
        Player::AddNewUnit(4001, true);
        Player::PassFreeReward(1, 2, true);
    }
    static void ExpectProgress() {
        EXPECT_EQ(Player::GetItemCount(ItemKind::Gold), 321);
        EXPECT_EQ(Player::GetCountClearStage(true), 5);
        EXPECT_GT(Player::WinStreak(), 0);
        // With false the count leaves out the tutorial, whose wins don't add to the streak either.
        EXPECT_EQ(Player::WinStreak(), Player::GetCountClearStage(false));
        EXPECT_THAT(Player::GetHeroUnits(), testing::ElementsAre(4001));
        EXPECT_TRUE(Player::IsPassRewarded(1, 2, false));
    }

    Testing::LocalServices services;
};

TEST_F(Document, ANewAccountIsStoredAtOnceAndLoadedOnlyOnce) {
    // Left unawaited, so Load makes a second request while the first is still under way; both must
    // finish with the one load.
    Task<> first = Player::InitializeFirestoreClient();
    EXPECT_FALSE(Player::IsInit());
    Load();
    EXPECT_TRUE(first.IsDone());
    const Json game = Stored().at("Game");
    EXPECT_EQ(game["UserDataStorage"]["UserName"], "Guest");
    EXPECT_EQ(game["UserDataStorage"]["AttendanceData"]["AttendanceCount"], 1);
    EXPECT_EQ(Player::GetItemCount(ItemKind::Item_01), 1);
    EXPECT_EQ(Player::GetStaminaCount(), 0);
}

TEST_F(Document, ProgressSurvivesARestart) {
    Load();
    MakeProgress();
    // Nothing is committed by hand, so this second has to be enough for the progress to be saved.
    RunSeconds(1);
    Player::ResetInit();
    Await(DocumentDatabase::Instance().TerminateAsync());
    // Dropping the database object forces the next Load to open a new one and read what was really
    // stored.
    DocumentDatabase::Install(nullptr);
    Load();
    ExpectProgress();
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(Document, ProgressSurvivesALogoutWithStaminaRecharging) {
    Load();
    MakeProgress();
    const std::string account = Accounts::AccountId();
    Await(Accounts::LogoutAsync());
    Player::ResetInit();
    // The recharge ends while nobody is signed in, so the missing point has to be worked out from
    // the stored time after the next load.
    RunSeconds(10 * 60 + 5);

    SignIn();
    // The document's path holds the account id; under another id the load would find a new player.
    ASSERT_EQ(Accounts::AccountId(), account);
    Load();
    ExpectProgress();
    RunSeconds(2);
    EXPECT_TRUE(Player::IsFullStamina());
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(Document, WithNeitherANetworkNorACopyTheLoadFailsAndCanBeRetried) {
    Reachability::SetReachable(false);
    EXPECT_THROW(Load(), Exception);
    EXPECT_FALSE(Player::IsInit());
    Reachability::SetReachable(true);
    Load();
    EXPECT_TRUE(Player::IsInit());
}

TEST_F(Document, ACommitJustBeforeLettingGoLasts) {
    Load();
    Player::AddItem(ItemId(ItemKind::Gold), 1, true);
    Player::ThumbsUpStage(1, 1);
    Player::Commit();
    // No frame runs after the commit, so it must have taken its data before the reset clears it.
    Player::ResetInit();
    Load();
    EXPECT_TRUE(Player::IsThumbsUpStage(1, 1));
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(Document, OnlyACommitAfterDeleteDataDeletes) {
    Load();
    Player::DeleteData();
    Player::DeleteData();
    // Leaves time for a delayed save or deletion; the document must still be there, as DeleteData
    // alone only marks it.
    RunSeconds(3);
    EXPECT_TRUE(Stored().is_object());
    Player::Commit();
    EXPECT_FALSE(Stored().is_object());
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(Document, MissingAndExtraMembersAreRepaired) {
    // The document has an unknown member, a null list, a null section and an absent attendance,
    // and none of them may stop the load.
    Store(
        R"({"Future": 1, "ItemDataStorage": {"Items": [{"Id": 1, "Count": 9}, {"Id": 2, "Count": 3}], "UsedItems": null},
              "StageDataStorage": null, "UserDataStorage": {"UserName": "Ann"}})");
    Load();
    EXPECT_EQ(Player::GetCurrentChapter(), 1);
    EXPECT_EQ(Player::GetCurrentStage(), 1);
    EXPECT_EQ(Player::AttendenceCount(), 1);
    Player::FailStage(false, 1, 1, 1, {});
    const Json game = Stored().at("Game");
    EXPECT_EQ(game["UserDataStorage"]["UserName"], "Ann");
    EXPECT_EQ(game["ItemDataStorage"]["Items"][0]["Count"], 9);
    // Item 2 is stamina, and the loss spends one, which shows that the null list was replaced by a
    // usable one.
    EXPECT_EQ(game["ItemDataStorage"]["UsedItems"][0]["Count"], 1);
}

TEST_F(Document, AWronglyTypedMemberFailsTheLoadAndIsLeftAsItIs) {
    for (const char* game :
         {R"({"ItemDataStorage": {"Items": [{"Id": 1, "Count": "many"}]}})", R"({"ItemDataStorage": 7})"}) {
        Store(game);
        EXPECT_THAT(Load,
                    testing::ThrowsMessage<InvalidDataException>(testing::HasSubstr("ItemDataStorage")));
        EXPECT_FALSE(Player::IsInit());
        // After a failed load there is no valid data in memory, so neither call may write, or
        // blank values would replace the player's document.
        Player::Save();
        Player::Commit();
        EXPECT_EQ(Stored().at("Game"), ParseJson(game));
    }
    Store("{}");
    Load();
    EXPECT_TRUE(Player::IsInit());
}

}  // namespace
}  // namespace Brackmoor::Data
