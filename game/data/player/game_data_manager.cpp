// Loading, saving and letting go of the player's document, and the clock that runs over it.
#include "game/data/player/game_data_manager.h"

#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/host/preferences.h"
#include "engine/render/rich_text.h"
#include "engine/scene/frame_loop.h"
#include "game/common/localization/localization_manager.h"
#include "game/common/util.h"
#include "game/data/tables/table_data_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/simple_popup.h"
#include "packages/save-store/field_name_cache.h"
#include "packages/save-store/firestore_client.h"

namespace Brackmoor::Data {
namespace {

using Korvin::FirestoreDB::FirestoreClient;

std::shared_ptr<FirestoreClient> client;
std::shared_ptr<GameData> gameData;
// The scene that was showing a document may still hold its records.
std::shared_ptr<GameData> previousGameData;
// What the rules read while there is no document.
GameData blank;
// The game of an account that the services no longer know, for the account that signs in after it.
std::shared_ptr<GameData> lostGame;
// The device keeps that game, and then the account that took it up, until the player has been told and the
// new account's save is on the disk, so that a game killed on the way loses nothing: {"game":..,"to":".."}.
constexpr const char* KeptGameKey = "Data.KeptGame";
// While the game in memory is the kept one, the account that the note names (blank until one took it up).
// Each commit brings the note up to date, so that it holds the newest game, also where the lost account's
// saves went nowhere.
std::optional<std::string> keptFor;

Subscription saveWatch;
bool warnedOfUnsavedGame = false;

bool isLoading = false;
// Tells a load in progress that its account has been left.
int timesReset = 0;
TaskId timeStream;

GameData& Document() {
    return gameData ? *gameData : blank;
}

void StopClock() {
    ApplicationTasks().Stop(std::exchange(timeStream, {}));
}

// The stored field is left as it is when it does not fit.
std::shared_ptr<GameData> ReadStored(FirestoreClient& store) {
    if (!store.IsDocumentCached())
        throw InvalidOperationException("The saved game is not available on this device.");
    try {
        return store.GetData<GameData>();
    } catch (const JsonException& error) {
        throw InvalidDataException("The saved game cannot be read: " + error.Message(),
                                   std::current_exception());
    }
}

// The player is told of the save over no other message box, which it would take the place of.
bool IsMessageBoxOpen() {
    Game::SimplePopup* popup = nullptr;
    return Game::PopupManager::Instance().IsOpenPopup(popup);
}

// Once for each run of failed saves.
Task<> WarnOfUnsavedGame() {
    co_await WaitUntil([] { return !IsMessageBoxOpen(); });
    if (!client || !client->Failure()) co_return;
    const Korvin::FirestoreDB::SaveFailure& failure = *client->Failure();
    // The reason may be the server's words, and the file's name is the device's: both as they stand.
    const std::string message =
        failure.FullFile.empty() ? Localize("Save_Failed_Desc", Engine::RichText::Escape(failure.Message))
                                 : Localize("Save_NoSpace_Desc", Engine::RichText::Escape(failure.FullFile));
    Game::PopupManager::Instance().OpenPopup<Game::SimplePopup>().ShowConfirm("Save_Failed_Title", message,
                                                                              "Common_Confirm");
}

void RememberKeptGame(const GameData& game, const std::string& to) {
    Preferences::SetString(KeptGameKey, Json{{"game", ToJson(game)}, {"to", to}}.dump());
    Preferences::Save();
}

void ForgetKeptGame() {
    keptFor.reset();
    if (!Preferences::HasKey(KeptGameKey)) return;
    Preferences::DeleteKey(KeptGameKey);
    Preferences::Save();
}

struct KeptGame {
    std::shared_ptr<GameData> Game;
    // Blank until an account has taken it up.
    std::string To;
};

// What an earlier run kept and did not see through.
std::optional<KeptGame> RecallKeptGame() {
    if (!Preferences::HasKey(KeptGameKey)) return std::nullopt;
    try {
        const Json kept = ParseJson(Preferences::GetString(KeptGameKey));
        return KeptGame{std::make_shared<GameData>(FromJson<GameData>(kept.at("game"))),
                        kept.at("to").get<std::string>()};
    } catch (const std::exception& error) {
        Log::Warning("The game kept from an account that the services lost cannot be read: " +
                     DescribeError(error));
        ForgetKeptGame();
        return std::nullopt;
    }
}

// Once, when the game has gone over to its new account and that account's save is on the disk; the device
// forgets the kept game then.
Task<> TellOfKeptGame() {
    const std::weak_ptr<FirestoreClient> store = client;
    const auto isLeft = [store] {
        const auto open = store.lock();
        return !open || open != client;
    };
    co_await WaitUntil(
        [store, isLeft] { return isLeft() || (store.lock()->IsKept() && !IsMessageBoxOpen()); });
    if (isLeft()) co_return;
    Game::PopupManager::Instance().OpenPopup<Game::SimplePopup>().ShowConfirm(
        "Save_CloudLost_Title", "Save_CloudLost_Desc", "Common_Confirm");
    ForgetKeptGame();
}

void WatchSaves() {
    if (!client->Failure()) {
        warnedOfUnsavedGame = false;
    } else if (!std::exchange(warnedOfUnsavedGame, true)) {
        ApplicationTasks().Start(WarnOfUnsavedGame());
    }
}

void SetClient(std::shared_ptr<FirestoreClient> store) {
    client = std::move(store);
    warnedOfUnsavedGame = false;
    saveWatch = client ? client->SaveStateChanged().Subscribe(WatchSaves) : Subscription();
}

}  // namespace

Task<> GameDataManager::InitializeFirestoreClient() {
    co_await WaitUntil([] { return !isLoading; });
    // A game kept from a lost account goes over to the store of the account that replaced it.
    if (IsInit() && !lostGame) co_return;
    isLoading = true;
    const Subscription loading([] { isLoading = false; });

    const int resetsBefore = timesReset;
    auto store = co_await Korvin::FirestoreDB::FirestoreClientFactory::CreateClient(DuplicateLoginExit);
    if (timesReset != resetsBefore)
        throw OperationCanceledException("The account was left while its game was loading.");
    LoadFrom(std::move(store));
}

Task<> GameDataManager::KeepLostGame() {
    if (gameData) {
        lostGame = gameData;
        keptFor = "";
        RememberKeptGame(*lostGame, {});
        co_return;
    }
    // A note that a run of this account left holds its newest game, which the device copy may not.
    if (auto recalled = RecallKeptGame();
        recalled &&
        (recalled->To.empty() || recalled->To == Korvin::FirestoreDB::FirestorePath::MyAccountId())) {
        lostGame = recalled->Game;
        RememberKeptGame(*lostGame, {});
        co_return;
    }
    try {
        FirestoreClient lost(Korvin::FirestoreDB::FirestorePath::UserCollectionPath);
        co_await lost.GetDocumentAsync();
        lostGame = ReadStored(lost);
        if (lostGame) RememberKeptGame(*lostGame, {});
    } catch (const std::exception& error) {
        Log::Warning(
            "The game of the account that the services no longer know cannot be read on this device: " +
            DescribeError(error));
    }
}

Task<> GameDataManager::KeepDeviceGame() {
    try {
        const auto found = co_await Sdk::DocumentDatabase::Instance().GetLastUsersCopyAsync(
            Korvin::FirestoreDB::FirestorePath::UserCollectionPath);
        const std::string& field = Korvin::FirestoreDB::FieldNameCache<GameData>::FieldName();
        if (!found || !found->Fields.contains(field) || found->Fields[field].is_null()) co_return;
        lostGame = std::make_shared<GameData>(FromJson<GameData>(found->Fields[field]));
        RememberKeptGame(*lostGame, {});
        Log::Warning("This device no longer knew who signed in on it; the game of " + found->Path +
                     " that it holds goes over to the account that signs in now, if that has none.");
    } catch (const std::exception& error) {
        Log::Warning("The game that this device holds cannot be read: " + DescribeError(error));
    }
}

void GameDataManager::LoadFrom(std::shared_ptr<FirestoreClient> store) {
    std::shared_ptr<GameData> stored = ReadStored(*store);
    const bool isNew = !stored;
    // Looked up only when there is a kept game: a game played with no account signed in loads here too.
    const auto account = [] { return Korvin::FirestoreDB::FirestorePath::MyAccountId(); };
    // What a run killed before it saw the carry through kept on the device: an account with no game takes it
    // up, also one made after the account that took it up was lost in turn before its save reached the disk.
    const std::optional<KeptGame> recalled = RecallKeptGame();
    if (!lostGame && recalled) lostGame = recalled->Game;
    // A new account takes up the game of the lost one, which may be the one playing now.
    const std::shared_ptr<GameData> kept = isNew ? lostGame : nullptr;
    lostGame = nullptr;
    // An account with a game of its own keeps it. Having taken up the kept game before a kill, it still owes
    // the player the word of it. A game that another account took up stays noted: its save may never have
    // reached the disk.
    const bool owesWord = !isNew && recalled && recalled->To == account();
    if (!isNew && recalled && recalled->To.empty()) ForgetKeptGame();
    keptFor.reset();
    if (kept || owesWord) keptFor = account();
    // The account is noted before its first save of the kept game, which may reach the disk at once.
    if (kept) RememberKeptGame(*kept, account());
    const bool goesOn = kept && kept == gameData;
    if (kept) {
        stored = kept;
    } else if (isNew) {
        stored = store->GetOrAddData<GameData>(CreateDefaultGameData);
    }
    if (gameData && gameData != stored) previousGameData = gameData;
    gameData = std::move(stored);
    SetClient(std::move(store));
    if (goesOn) {
        SaveAndCommitIf(true);
    } else {
        Prepare(isNew);
    }
    if (!kept && !owesWord) return;
    Log::Warning("The services no longer knew the account of this game, so it goes on under the account " +
                 account() + ".");
    ApplicationTasks().Start(TellOfKeptGame());
}

void GameDataManager::Prepare(bool isNew) {
    MaxStamina = 0;
    try {
        if (isNew) SaveAndCommitIf(true);
        InitUserData();
        InitStage();
    } catch (...) {
        gameData = nullptr;
        SetClient(nullptr);
        throw;
    }
}

bool GameDataManager::IsInit() {
    return gameData != nullptr;
}

GameData GameDataManager::CreateDefaultGameData() {
    GameData data;
    data.UserDataStorage.UserName = "Guest";
    data.UserDataStorage.AttendanceData = AttendanceData{.CreateTime = Util::GetServerTime()};
    for (const Item* item : TableDataManager::Instance().GetItems(ItemType::GameItem)) {
        data.ItemDataStorage.Items.push_back({item->Id, 1, 1});
    }
    return data;
}

void GameDataManager::Save() {
    if (client && gameData) client->SetData(gameData);
}

void GameDataManager::Commit() {
    if (keptFor && gameData) RememberKeptGame(*gameData, *keptFor);
    if (client) client->Commit();
    // That was the commit which carried out DeleteData.
    if (!gameData) SetClient(nullptr);
}

bool GameDataManager::IsSaveFailing() {
    return client && client->Failure();
}

void GameDataManager::SaveAndCommitIf(bool commit) {
    if (!IsInit()) return;
    Save();
    if (commit) Commit();
}

void GameDataManager::ResetInit() {
    if (client && gameData) client->Discard();
    SetClient(nullptr);
    LetGoOfDocument();
}

void GameDataManager::DeleteData() {
    if (client && gameData) client->Delete();
    LetGoOfDocument();
}

void GameDataManager::LetGoOfDocument() {
    lostGame = nullptr;
    keptFor.reset();
    Util::ClearPrefs();
    StopClock();
    ++timesReset;
    if (gameData) previousGameData = std::exchange(gameData, nullptr);
}

// The store has shut down by now. The document stays readable for the screens behind the warning.
// Its title and message are text keys, written as the texts write them: the line break as "\\n", which the
// lookup turns into one, found or not.
void GameDataManager::DuplicateLoginExit() {
    StopClock();
    SetClient(nullptr);
    Game::PopupManager::Instance().OpenPopup<Game::SimplePopup>().ShowConfirm(
        "경고", "중복 로그인이 되었습니다.\\n게임을 종료합니다.", "Common_Confirm", FrameLoop::RequestQuit);
}

void GameDataManager::InitailizeTime() {
    GlobalTimeUtc().SetValue(Util::GetServerTime());
    StopClock();
    timeStream = ApplicationTasks().Start(EveryReal(1, Tick));
    UpdateMaxStamina();
}

void GameDataManager::Tick() {
    GlobalTimeUtc().SetValue(Util::GetServerTime());
    UpdateStamina();
    CheckDailyData();
}

Observable<DateTime>& GameDataManager::GlobalTimeUtc() {
    static Observable<DateTime> time;
    return time;
}

Event<const MatchEnd&>& GameDataManager::MatchEnded() {
    static Event<const MatchEnd&> event;
    return event;
}

Event<int>& GameDataManager::ItemUnlocked() {
    static Event<int> event;
    return event;
}

UserDataStorage& GameDataManager::UserDataStorage() {
    return Document().UserDataStorage;
}

StageDataStorage& GameDataManager::StageDataStorage() {
    return Document().StageDataStorage;
}

ItemDataStorage& GameDataManager::ItemDataStorage() {
    return Document().ItemDataStorage;
}

PassDataStorage& GameDataManager::PassDataStorage() {
    return Document().PassDataStorage;
}

EventDataStorage& GameDataManager::EventDataStorage() {
    return Document().EventDataStorage;
}

int GameDataManager::GetHeart() {
    return TableDataManager::Instance().MaxHeart();
}

}  // namespace Brackmoor::Data
