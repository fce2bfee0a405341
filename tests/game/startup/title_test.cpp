// The whole start-up, against the real services.
#include <gmock/gmock.h>

#include "engine/host/desktop.h"
#include "engine/net/web_request.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "game/data/player/game_data_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/startup/launch.h"
#include "game/startup/scene_controller.h"
#include "packages/auth-session/auth_session_storage.h"
#include "packages/connectivity/korvin_internet.h"
#include "sdk/cloud/cloud_auth.h"
#include "sdk/cloud/document_database.h"
#include "services/backend.h"
#include "tests/support/services/local_services.h"
#include "tests/support/ui/ui_test.h"
#include "tools/autoplay/offline_game.h"

namespace Brackmoor::Game {
namespace {

using namespace Testing;
using Data::GameDataManager;
using Data::ItemKind;
using Services::Condition;
using Facade = KorvinPackageManager;
using PlatformType = Facade::PlatformType;

// The real stand-in, with a count of its listeners; and a disk that can refuse the saves of games, as a full
// one does, while it takes the other documents.
struct WatchedDocuments final : Sdk::DocumentDatabase {
    static inline int Listeners = 0;
    static inline bool GamesFail = false;
    std::unique_ptr<DocumentDatabase> Real = CreateStandIn();

    Subscription Listen(std::string path, Listener listener) override {
        ++Listeners;
        auto real = std::make_shared<Subscription>(Real->Listen(std::move(path), std::move(listener)));
        return Subscription([real] {
            *real = {};
            --Listeners;
        });
    }
    Task<Sdk::DocumentSnapshot> GetAsync(std::string path) override { return Real->GetAsync(path); }
    Task<> SetAsync(std::string path, Json fields) override {
        ThrowForGame(path);
        return Real->SetAsync(path, fields);
    }
    Task<> UpdateAsync(std::string path, Json fields) override {
        ThrowForGame(path);
        return Real->UpdateAsync(path, fields);
    }
    Task<> DeleteAsync(std::string path) override { return Real->DeleteAsync(path); }
    Task<std::optional<Sdk::DocumentSnapshot>> GetLastUsersCopyAsync(std::string collection) override {
        return Real->GetLastUsersCopyAsync(collection);
    }
    Task<> WaitForPendingWritesAsync() override { return Real->WaitForPendingWritesAsync(); }
    void SetCacheSizeBytes(std::int64_t bytes) override { Real->SetCacheSizeBytes(bytes); }
    Task<> TerminateAsync() override { return Real->TerminateAsync(); }
    Task<> ClearPersistenceAsync() override { return Real->ClearPersistenceAsync(); }

    // A game is the document "user/<account>".
    static void ThrowForGame(const std::string& path) {
        if (GamesFail && std::ranges::count(path, '/') == 1)
            throw Sdk::DocumentDatabaseException(path + ": database or disk is full");
    }
};

// It has the screen tests' finger, but none of their prepared state.
class Title : public UiTest {
protected:
    void SetUp() override {
        Log::SetTerminalSeverity(Log::Severity::Warning);
        WatchedDocuments::GamesFail = false;
        Sdk::DocumentDatabase::Install(std::make_unique<WatchedDocuments>());
        Launch();
        TapWhenShown("SimplePopup/buttonConfirm");
        AwaitGame();
        Autoplay::SkipIntroductions();
    }
    void TearDown() override { GameTest::TearDown(); }

    static void TapWhenShown(const std::string& path) {
        ASSERT_TRUE(RunUntil([&] { return Shown(path); })) << path;
        Tap(path);
    }
    static void AwaitGame() {
        ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "GameScene"; }));
        RunSeconds(0.5);
    }
    static void ReloadTitle() {
        Popups().CloseAllPopup();
        SceneController::Instance().LoadScene(SceneKind::TitleScene, false, true);
        RunFrames(2);
    }
    static Korvin::Account::LinkPlatformResult LinkGoogle() {
        auto link = Facade::LinkPlatform(PlatformType::Google);
        TapWhenShown("GoogleSignIn/buttonAccount1");
        return Await(std::move(link));
    }
    static void LogOut() {
        Await(Facade::LogoutPlatform());
        GameDataManager::ResetInit();
        ReloadTitle();
    }

    // As a lost disk would leave them: started again on the same port with an empty store.
    void EmptyTheServicesStore() {
        const int port = services->Port();
        services.reset();
        std::filesystem::resize_file(
            std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "services" / "services.sqlite", 0);
        services.emplace("services", port);
    }
    bool Logged(const std::string& text) const { return log.Text().find(text) != std::string::npos; }
    static void AwaitCloudLost() {
        ASSERT_TRUE(RunUntil([] { return Shown("SimplePopup/textTitle"); }, 60));
        EXPECT_EQ(TextOf("SimplePopup/textTitle"), "Cloud save lost");
        Tap("SimplePopup/buttonConfirm");
    }
    // A play that wins a stage and buys gold, each committed as the rules do.
    static void PlayOn() {
        GameDataManager::ClearStage(1, 7, {});
        GameDataManager::AddItem(static_cast<int>(ItemKind::Gold), 1100, true);
    }
    // What a later start of the game holds.
    static std::pair<int, int> ProgressAfterRestart() {
        GameDataManager::Commit();
        GameDataManager::ResetInit();
        ReloadTitle();
        AwaitGame();
        return {GameDataManager::GetItemCount(ItemKind::Gold), GameDataManager::GetCountClearStage(true)};
    }
    static std::pair<int, int> Progress() {
        return {GameDataManager::GetItemCount(ItemKind::Gold), GameDataManager::GetCountClearStage(true)};
    }

    long Received(const std::string& name) const {
        const Json events = Json::parse(SendWebRequestAndWait({.Url = services->Url() + "/events"}).Body);
        return std::ranges::count_if(events, [&](const Json& event) { return event["event_name"] == name; });
    }

    // Separate from the game, as a second device would use them.
    std::optional<LocalServices> services{std::in_place};
};

TEST_F(Title, TenReloadsDoubleNothing) {
    const std::string account = Facade::AccountId();
    for (int reload = 0; reload < 10; ++reload) {
        // Every other one opens the saved game afresh, as a change of account does.
        GameDataManager::Commit();
        if (reload % 2 == 1) GameDataManager::ResetInit();
        ReloadTitle();
        AwaitGame();
    }
    EXPECT_EQ(Facade::AccountId(), account);
    EXPECT_EQ(WatchedDocuments::Listeners, 1);

    RunSeconds(30);
    const long matchEnds = Received("match_end"), sessionStarts = Received("session_start");
    GameDataManager::ClearStage(1, 10, {});
    Korvin::Session::AuthSessionStorage::DefaultInstance().StartSession();
    RunSeconds(30);
    EXPECT_EQ(Received("match_end"), matchEnds + 1);
    EXPECT_EQ(Received("session_start"), sessionStarts + 1);
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(Title, AFailedSignInBringsTheButtonsBack) {
    LogOut();
    EXPECT_EQ(Shown("objtitleloading"), nullptr);
    for (const auto& [service, button] :
         {std::pair{"auth", "buttonGuest"}, std::pair{"identity", "buttonGoogle"}}) {
        ASSERT_TRUE(RunUntil([] { return Shown("objLogin"); }));
        services->SetCondition(service, Condition::Down);
        Tap(button);
        EXPECT_TRUE(RunUntil([] { return Shown("massageText") && Shown("objLogin"); })) << service;
        services->SetCondition(service, Condition::Up);
        RunSeconds(3);
    }
    Tap("buttonGuest");
    AwaitGame();
}

TEST_F(Title, AFailedSwitchOfAccountLeavesThePlayerWhereTheyWere) {
    const std::string first = Facade::AccountId();
    ASSERT_EQ(LinkGoogle().ResultCode, Facade::EResultCode::Success);
    EXPECT_EQ(Facade::AuthPlatformType(), PlatformType::Google);
    LogOut();
    TapWhenShown("buttonGuest");
    AwaitGame();
    const std::string second = Facade::AccountId();
    ASSERT_NE(second, first);
    GameDataManager::AddItem(static_cast<int>(ItemKind::Gold), 222, false);
    const auto taken = LinkGoogle();
    ASSERT_TRUE(taken.HasDuplicatedAccountInfo());

    // The last two fail after the other account's tokens have been stored.
    for (const char* service : {"auth", "custom-token", "cloud-auth"}) {
        SCOPED_TRACE(service);
        services->SetCondition(service, Condition::Down);
        EXPECT_FALSE(Await(Facade::LoginPreAccount(taken.PlatformAuthenticateResult)));
        services->SetCondition(service, Condition::Up);
        EXPECT_EQ(Facade::AccountId(), second);
        EXPECT_EQ(Sdk::CloudAuth::Instance().CurrentUser().value().UserId, second);
        EXPECT_TRUE(Korvin::Session::AuthSessionStorage::DefaultInstance().IsSessionActive());
        EXPECT_EQ(GameDataManager::GetItemCount(ItemKind::Gold), 222);
    }

    EXPECT_TRUE(Await(Facade::LoginPreAccount(taken.PlatformAuthenticateResult)));
    EXPECT_EQ(Facade::AccountId(), first);
    EXPECT_FALSE(GameDataManager::IsInit());
}

// Separate services that lose their store while the game runs: the first call that they refuse shows it, and
// the game goes on as it was under a new guest account, which the services then hold it for.
TEST_F(Title, AGameWhoseServicesLoseTheirStoreGoesOnUnderANewAccount) {
    const std::string lost = Facade::AccountId();
    GameDataManager::AddItem(static_cast<int>(ItemKind::Gold), 777, false);
    GameDataManager::ClearStage(1, 2, {});
    const int gold = GameDataManager::GetItemCount(ItemKind::Gold);
    const int cleared = GameDataManager::GetCountClearStage(true);
    Data::UserDataStorage* const shownRecord = &GameDataManager::UserDataStorage();

    EmptyTheServicesStore();
    ASSERT_TRUE(RunUntil([] { return Shown("SimplePopup/textTitle"); }, 60));
    EXPECT_EQ(TextOf("SimplePopup/textTitle"), "Cloud save lost");
    const std::string found = Facade::AccountId();
    EXPECT_NE(found, lost);
    EXPECT_EQ(Sdk::CloudAuth::Instance().CurrentUser().value().UserId, found);
    EXPECT_EQ(&GameDataManager::UserDataStorage(), shownRecord);
    EXPECT_EQ(GameDataManager::GetItemCount(ItemKind::Gold), gold);
    EXPECT_EQ(GameDataManager::GetCountClearStage(true), cleared);

    Await(Sdk::DocumentDatabase::Instance().WaitForPendingWritesAsync());
    const auto kept = services->State().Database.QueryFirst("SELECT fields FROM documents WHERE path = ?",
                                                            {"user/" + found});
    ASSERT_TRUE(kept);
    EXPECT_THAT(kept->Text(0), testing::HasSubstr(R"({"Id":1,"Count":)" + std::to_string(gold) + ","));
    Tap("SimplePopup/buttonConfirm");
    RunSeconds(10);
    EXPECT_EQ(Shown("SimplePopup"), nullptr);
    EXPECT_EQ(Scenes::CurrentName(), "GameScene");
}

// The new account cannot be made while the services are out of reach, and the player plays on meanwhile: once
// they answer, the newest game goes over to a new account, and only then is the player told that it was kept.
TEST_F(Title, APlayWhileNoNewAccountCanBeMadeGoesOverOnceTheServicesAnswer) {
    const std::string lost = Facade::AccountId();
    const auto& internet = Korvin::Scripting::InternetConnectivity::KorvinInternet::StaticShared();
    services->SetCondition("ping", Condition::Down);
    ASSERT_TRUE(RunUntil([&] { return !internet.CachedConnectivity(); }));
    EmptyTheServicesStore();
    services->SetCondition("ping", Condition::Down);
    ASSERT_TRUE(RunUntil([&] { return Logged("No new account could be made"); }, 60));
    PlayOn();
    const auto played = Progress();
    RunSeconds(12);
    EXPECT_EQ(Shown("SimplePopup"), nullptr);

    services->SetCondition("ping", Condition::Up);
    AwaitCloudLost();
    EXPECT_NE(Facade::AccountId(), lost);
    EXPECT_EQ(Progress(), played);
    EXPECT_EQ(ProgressAfterRestart(), played);
    EXPECT_EQ(Shown("SimplePopup"), nullptr);
}

// The new account is made, but its game cannot be loaded yet when the play saves and the game is left: those
// saves go to the lost account's document, which the services refuse, and the next start still holds them.
TEST_F(Title, APlaySavedBeforeTheNewAccountHoldsTheGameIsKept) {
    EmptyTheServicesStore();
    // From the moment the loss is seen, before the new account is made.
    const Subscription breaking = Sdk::CloudAuth::UserRefused().Subscribe(
        [this] { services->SetCondition("documents", Condition::Down); });
    ASSERT_TRUE(RunUntil([&] { return Logged("cannot be handed to its new account yet"); }, 60));
    PlayOn();
    const auto played = Progress();

    GameDataManager::ResetInit();
    services->SetCondition("documents", Condition::Up);
    ReloadTitle();
    AwaitGame();
    AwaitCloudLost();
    EXPECT_EQ(Progress(), played);
    EXPECT_EQ(ProgressAfterRestart(), played);
}

// The game is killed after the new account took up the kept game and before that account's save reached the
// disk, and the services then lose that account too: the next start still carries the game over.
TEST_F(Title, AGameKeptTwiceIsKeptWhenTheFirstNewAccountNeverSavedIt) {
    PlayOn();
    const auto played = Progress();
    EmptyTheServicesStore();
    WatchedDocuments::GamesFail = true;
    ASSERT_TRUE(RunUntil([&] { return Logged("it goes on under the account"); }, 60));
    RunSeconds(1);
    const std::string first = Facade::AccountId();
    ASSERT_TRUE(GameDataManager::IsSaveFailing());
    EXPECT_EQ(TextOf("SimplePopup/textTitle"), "Not saved");

    // Killed there: nothing more reaches the disk.
    GameDataManager::ResetInit();
    WatchedDocuments::GamesFail = false;
    EmptyTheServicesStore();
    ReloadTitle();
    AwaitGame();
    AwaitCloudLost();
    EXPECT_NE(Facade::AccountId(), first);
    EXPECT_EQ(Progress(), played);
    EXPECT_EQ(ProgressAfterRestart(), played);
}

TEST_F(Title, TheUpdateButtonOpensTheStoreAndQuits) {
    std::string opened;
    const Subscription listening =
        Desktop::UrlOpened().Subscribe([&](const std::string& url) { opened = url; });
    Facade::ShowUpdatePopup();
    Tap("SimplePopup/buttonConfirm");
    EXPECT_EQ(opened, Facade::GetStoreUrl());
    EXPECT_TRUE(FrameLoop::IsQuitRequested());
}

TEST_F(Title, AVersionCheckThatFailsLetsTheGameStart) {
    services->SetCondition("app-settings", Condition::Nonsense);
    EXPECT_TRUE(Await(Facade::VersionCheck()));
}

}  // namespace
}  // namespace Brackmoor::Game
