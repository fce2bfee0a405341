// Owns the signed-in player's saved state and every rule that changes it.
//
// A change reaches the store's copy in memory at once (Save), but only a Commit lasts: the rules that take
// `save` commit when it is true. With no document loaded every rule reads blank and changes nothing. The
// records handed out keep their addresses, also for the moment that a scene runs on after ResetInit.
#pragma once

#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/observable.h"
#include "engine/core/task.h"
#include "game/data/item_enums.h"
#include "game/data/player/game_data.h"
#include "game/data/rows/stage_rows.h"

namespace Korvin::FirestoreDB {
class FirestoreClient;
}

namespace Brackmoor::Data {

// How far a play got.
struct PlaySummary {
    int LastWave = 0;
    int TotalWave = 0;
    int PlayTime = 0;  // seconds
    std::vector<DBItem> UsedItems;
};

enum class MatchResult { Loss = 0, Win = 1, GiveUp = 2 };

struct MatchEnd {
    int Chapter = 0;
    int Stage = 0;
    MatchResult Result{};
    PlaySummary Play;
};

// The tracks of a pass step that were newly claimed.
struct PassClaim {
    bool Free = false;
    bool Premium = false;
};

class GameDataManager {
public:
    GameDataManager() = delete;

    // ---- The document and its clock (game_data_manager.cpp)

    // Loads or creates the account's document, once per sign-in. A failure is thrown, and may be retried.
    static Task<> InitializeFirestoreClient();
    // The services no longer know the signed-in account: their store was lost, or the account was deleted
    // elsewhere. Keeps what this device holds of its game, the game in memory, else the note of a kept game
    // that this account has not yet seen through, else the device's copy of the stored one, for the account
    // that signs in next. That account's load takes it up in place of a new game, commits it and tells the
    // player; until then the game in memory goes on as it is.
    static Task<> KeepLostGame();
    // The device lost its record of who signed in (its preferences were damaged): keeps the device's copy of
    // the game of the account that played on it last, as for an account that the services lost.
    static Task<> KeepDeviceGame();
    // The second half of that, for a store that is already open.
    static void LoadFrom(std::shared_ptr<Korvin::FirestoreDB::FirestoreClient> store);
    static bool IsInit();
    static GameData CreateDefaultGameData();
    static void Save();
    static void Commit();
    // A commit did not reach the disk and is being tried again: what the screens show is not kept yet. The
    // player is told once for each run of failures.
    static bool IsSaveFailing();
    // Lets go of the document and leaves the stored one alone. Commit before signing out.
    static void ResetInit();
    // Lets go of the document; the next Commit deletes the stored one.
    static void DeleteData();
    // The account was opened on another device: saves nothing more, warns the player, and quits.
    static void DuplicateLoginExit();

    // Starts the one-second tick that recharges stamina and turns the day. It counts real time.
    static void InitailizeTime();
    static Observable<DateTime>& GlobalTimeUtc();

    // For analytics. Start-up connects these before the first load.
    static Event<const MatchEnd&>& MatchEnded();
    static Event<int>& ItemUnlocked();

    static Data::UserDataStorage& UserDataStorage();
    static Data::StageDataStorage& StageDataStorage();
    static Data::ItemDataStorage& ItemDataStorage();
    static Data::PassDataStorage& PassDataStorage();
    static Data::EventDataStorage& EventDataStorage();
    static int GetHeart();

    // ---- Inventory and stamina (inventory_rules.cpp)

    static std::deque<DBItem>& Items();
    static DBItem* GetItem(int id);
    static int GetItemCount(int itemId);
    static int GetItemCount(ItemKind kind);
    static int GetItemLevel(int id);
    static std::vector<DBItem> GetItems(ItemType type);

    static void AddItem(int itemId, int count, bool save, bool updateUI = true);
    // The entry that an added item is reported on: a stamina-time item is not stored, and what it gives shows
    // on the Stamina entry.
    static int ReportedItemId(int itemId);
    // False, with nothing spent, when there is too little; also for stamina while it is infinite.
    static bool UseItem(int itemId, int count, bool save);
    static bool UseItem(ItemKind item, int count, bool save);
    static void SetItemData(const DBItem& item, bool save);

    // What the advert-removal items grant
    static bool SpeedUp();
    static bool SkipRewardAd();
    static bool SkipAd();

    // 0 until the clock has started.
    static inline int MaxStamina = 0;
    static int GetStaminaCount();
    static bool IsFullStamina();
    // In seconds; 0 or less when due or over.
    static double RemainTimeChargeStamina();
    static double RemainTimeInfinityStamina();
    static void AddTimeInfinityStamina(int seconds);
    // Gives at most one point.
    static void UpdateStamina();

    // ---- Stages (stage_rules.cpp)

    static int GetCurrentChapter();
    static int GetCurrentStage();
    static void SetStageData(int stage, bool save);
    static int WinStreak();
    static int HighWinStreak();

    static std::deque<ChapterData>& GetChapterDatas();
    // Made when it is missing.
    static ChapterData& GetChapterData(int chapter);
    static ChapterData& GetCurrentChapterData();
    static bool IsClearChapter(int chapter);
    // Over all chapters. Without the tutorial it is negative until the tutorial is done.
    static int GetCountClearStage(bool includeTutorial);
    static int GetCountClearStage(int chapter);
    template <class Other>
    static int GetCountClearStage(Other) = delete;
    static int RemainStageCount(int chapter);
    // An uncleared stage other than `before`, an easy one for a beginner; null when there is none.
    static const Stage* GetRandomStage(int chapter, int before);

    static bool IsThumbsUpStage(int chapter, int stage);
    // Toggles the mark and answers its new state.
    static bool ThumbsUpStage(int chapter, int stage);

    // A play is marked as running, saved at each wave, and then cleared or failed. All of these commit.
    static void SetPlayingGame();
    static void ResetPlayingGame();
    static RecentlyPlayData GetRecentlyPlayData(int chapter);
    static void SaveRecentlyPlayData(int chapter, int stage, int wave, int playTime,
                                     std::vector<DBItem> usedItems);
    // True when this win completed the win-streak event.
    static bool ClearStage(int chapter, int stage, PlaySummary play);
    static void FailStage(bool giveup, int lastWave, int totalWave, int playTime,
                          std::vector<DBItem> usedItem);
    // Books a play that the last run left unfinished as a give-up.
    static void InitStage();

    // ---- Attendance, daily limits, waiting times and totals (user_rules.cpp)

    static void InitUserData();
    static void CheckAttendence();
    static int AttendenceCount();

    static DailyPlayHistoryData AddDailyData(DailyResetKind kind, bool save);
    static DailyPlayHistoryData GetDailyData(DailyResetKind kind);
    static int GetDailyCount(DailyResetKind kind);
    static int GetDailyMaxCount(DailyResetKind kind);
    static int GetDailyRemainCount(DailyResetKind kind);
    static void CheckDailyData();
    static void ResetDailyData();

    // Durations are in hours. An event that exists keeps its times.
    static TimeEventData* StartTimeEvent(TimeEventKind kind, int value, int duration, bool save);
    static TimeEventData* GetTimeEvent(TimeEventKind kind, int value);
    static TimeEventData* DecreaseTimeEvent(TimeEventKind kind, int value, int decreaseTime, int coolTime,
                                            bool save);

    static int GetTotalBuyCount();
    static void AddTotalBuyCount(float amount, bool save);
    static int GetWatchedAdsCount();
    static void AddWatchedAds();
    // True only the first time for a stage.
    static bool PlayTutorial(int stage);
    static std::vector<int>& UnlockItems();
    static bool IsUnlockItem(int id);
    static void UnlockItem(int id);

    // ---- Game events (event_rules.cpp)

    // Hands out the record or null, and answers whether it exists and its time, if limited, still runs.
    static bool GetGameEvent(int id, EventData*& event);
    static bool GetGameEvent(GameEventKind kind, EventData*& event);
    static EventData* CreateGameEvent(GameEventKind kind);
    // Null for an event without a row.
    static EventData* StartEvent(int id);
    static void GiveupEvent(int id);
    // True when that completes the event.
    static bool AddCountEvent(int id);
    static void AddWinCountEndWinStreak();
    static void AddPlayCountEndWinStreak();

    // ---- The pass, whose id is its chapter (pass_rules.cpp)

    // Made when it is missing.
    static PassData& GetPassData(int passId);
    static bool IsPassRewarded(int passId, int rewardNumber, bool premium);
    // These mark steps as claimed and answer whether any was new. The caller gives the items.
    static bool PassFreeReward(int passId, int rewardNumber, bool save);
    static bool PassPremiumReward(int passId, int rewardNumber, bool save);
    static bool PassReward(int passId, int rewardNumber, PassClaim& claim, bool save);
    static bool HasPassPremium(int passId);
    static void AddPassPremium(int passId, bool save);
    static void SetPassPremium(int passId, bool save);
    static bool PossibleGetPassReward(int passId);

    // ---- Units and heroes (hero_rules.cpp)

    // Known or owned.
    static bool HasUnit(int unit);
    static std::vector<int> GetHeroUnits();
    // In order of id.
    static std::vector<DBItem> GetUnits(bool withHero);
    // Makes the units known, and lists those that were not.
    static bool AddNewUnits(std::span<const int> newUnits, std::vector<int>& addUnits);
    // Takes a hero, and starts the waiting time of the one linked to it.
    static bool AddNewUnit(int newUnit, bool save);
    static bool PossibleGetUnit(int unitId);
    static bool PossibleGetHeroUnits();

private:
    static void SaveAndCommitIf(bool commit);
    // The load-time steps of a game newly taken up. A failure lets go of it again.
    static void Prepare(bool isNew);
    static void LetGoOfDocument();
    static void Tick();
    static void UpdateMaxStamina();
};

}  // namespace Brackmoor::Data
