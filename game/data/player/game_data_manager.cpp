// Loading, saving and letting go of the player's document, and the clock that runs over it.
#include "game/data/player/game_data_manager.h"

#include "engine/core/waits.h"
#include "engine/scene/frame_loop.h"
#include "game/common/localization/localization_manager.h"
#include "game/common/util.h"
#include "game/data/tables/table_data_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/simple_popup.h"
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

// Once for each run of failed saves, and over no other message box, which it would take the place of.
Task<> WarnOfUnsavedGame() {
    co_await WaitUntil([] {
        Game::SimplePopup* popup = nullptr;
        return !Game::PopupManager::Instance().IsOpenPopup(popup);
    });
    if (!client || !client->Failure()) co_return;
    const Korvin::FirestoreDB::SaveFailure& failure = *client->Failure();
    const std::string message = failure.FullFile.empty() ? Localize("Save_Failed_Desc", failure.Message)
                                                         : Localize("Save_NoSpace_Desc", failure.FullFile);
    Game::PopupManager::Instance().OpenPopup<Game::SimplePopup>().ShowConfirm("Save_Failed_Title", message,
                                                                              "Common_Confirm");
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
    if (IsInit()) co_return;
    isLoading = true;
    const Subscription loading([] { isLoading = false; });

    const int resetsBefore = timesReset;
    auto store = co_await Korvin::FirestoreDB::FirestoreClientFactory::CreateClient(DuplicateLoginExit);
    if (timesReset != resetsBefore)
        throw OperationCanceledException("The account was left while its game was loading.");
    LoadFrom(std::move(store));
}

void GameDataManager::LoadFrom(std::shared_ptr<FirestoreClient> store) {
    std::shared_ptr<GameData> stored = ReadStored(*store);
    const bool isNew = !stored;
    gameData = isNew ? store->GetOrAddData<GameData>(CreateDefaultGameData) : std::move(stored);
    SetClient(std::move(store));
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
    Util::ClearPrefs();
    StopClock();
    ++timesReset;
    if (gameData) previousGameData = std::exchange(gameData, nullptr);
}

// The store has shut down by now. The document stays readable for the screens behind the warning.
void GameDataManager::DuplicateLoginExit() {
    StopClock();
    SetClient(nullptr);
    Game::PopupManager::Instance().OpenPopup<Game::SimplePopup>().ShowConfirm(
        "경고", "중복 로그인이 되었습니다.\n게임을 종료합니다.", "Common_Confirm", FrameLoop::RequestQuit);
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
