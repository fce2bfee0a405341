// Runs one play of a stage: its states, waves, hearts, placements, speed and rewards. There is one in the
// game scene, and it plays on the stage of the lobby's centred panel.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "game/common/singleton.h"
#include "game/data/player/game_data_manager.h"

namespace Brackmoor::Game {

class Monster;

enum class GameState { None, GameReady, WaveReady, WaveBattle, WaveResult, GameWin, GameLose, GameResult };
BOOST_DESCRIBE_ENUM(GameState, None, GameReady, WaveReady, WaveBattle, WaveResult, GameWin, GameLose,
                    GameResult)

class GameSceneManager : public Singleton<GameSceneManager> {
public:
    const Data::Stage* StageData = nullptr;
    // Game time played, in seconds.
    float PlayTime = 0;
    std::vector<Data::DBItem> UsedItems;
    // What the result shows, in the order it was earned.
    std::vector<Data::DBItem> GameRewards;
    bool Gaveup = false;
    bool SuccessWinStreakEvent = false;
    // The wave on which the play was continued, or -1.
    int ContinueWave = -1;

    Game::GameState GameState() const { return state; }
    // Heroes and monsters act only then.
    static bool IsWaveBattle() { return Existing() && Existing()->state == GameState::WaveBattle; }
    // Before or during a wave: while the player has something to do.
    bool IsInWave() const { return state == GameState::WaveReady || state == GameState::WaveBattle; }

    int Chapter() const { return StageData ? StageData->Chapter : 1; }
    int Stage() const { return StageData ? StageData->StageNumber : 1; }
    int MapId() const { return StageData ? StageData->MapId : -1; }
    int TotalWave() const { return StageData ? StageData->TotalWave : -1; }
    static int TutorialStage();
    bool IsTutorialStage() const { return TutorialStage() >= Stage(); }
    int Wave() const { return wave; }
    int Heart() const { return heart; }
    // The wave's place in the stage's BossWave list, or -1.
    int BossIndex(int ofWave) const;
    bool IsBossWave(int ofWave) const { return BossIndex(ofWave) >= 0; }
    // From the play's own generator; `max` is left out.
    int GetRandom(int min, int max) { return random.Next(min, max); }

    // ---- The states (game_scene_manager.cpp)

    void SetStage(int chapter, int stage);
    void SetStageForTableId(int tableId);
    // A stage whose row or map is unfit to play is logged, and the lobby shows instead.
    void StartGame(bool createMap, bool restart);
    // Whatever the state before was still doing ends here.
    void ChangeState(Game::GameState next);
    void WaveStart();
    void ArrivedEnemy(const Monster& monster);
    void WaveWin() { EndWave(true); }
    void WaveLose() { EndWave(false); }
    void GameWin();
    void GameLose();
    void Giveup();
    void PlayContinue();
    void AddGameReward(int itemId, int count);
    // Each call books them once more.
    void ProvideRewards();

    // ---- Before a wave (wave_preparation.cpp)

    int TotalPlaceCount() const { return wavePlaceCount + increasePlaceCount; }
    int RemainPlaceCount() const { return TotalPlaceCount() - placedCount; }
    void Placed();
    void Trash() { Placed(); }
    void IncreasePlaceCount(int count);
    void RefreshWaveReady(bool addCount);
    bool PossibleUnitReroll(int& remain, int& free) const;
    // Free at first, then paid.
    bool RerollUnit();

    // ---- Speed and pauses (game_speed.cpp)

    float SpeedValue() const { return speedValue; }
    // An advert has opened the faster speeds for this play.
    bool WatchedSpeedUpAd = false;
    bool AreFasterSpeedsOpen() const;
    // 0 takes one step; any other value is the new speed.
    void SpeedUp(float value);
    void SpeedDown(float value);
    void ClearSpeedUp();
    // The chosen speed is kept; only the clock goes back to 1, unless a pause is held.
    void HideSpeedUp();
    // Time stands still while any such subscription lives, or until the wave ends: a wave that ends behind a
    // popup plays out its end and the start of the next one, so that no half-drawn field waits under it.
    Subscription HoldPause();
    // The menu's pause.
    void Pause(bool pause);
    // Runs at the chosen speed even outside a battle, unless it is paused.
    void ApplySpeedValue();

    // ---- Between plays (lobby_return.cpp)

    // Before the first wave of a play: whether the win-streak event starts with it.
    Task<> CheckWinStreakEvent();
    void ShowStageSelect(bool fromGame, bool result);
    void StartNextStage();
    void GoMainScene();

    // ---- For the debug options (game_scene_manager.cpp)

    void GameForceWinWave();
    void GameForceWin();
    void GameStartForCheat(int chapter, int stage);

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Update() override;
    void UpdateState();
    void UpdatePlayTime();
    void RunFlow(Task<> routine);
    Task<> PrepareField(bool createMap);
    Task<> GameStart();
    void WaveBattle();
    void WaveBattleUpdate();
    void EndWave(bool won);
    void WaveResult();
    Task<> GameResult();
    void StopPlay();
    void SaveProgress(int reachedWave) const;
    void PlayMusic(bool inBattle) const;

    Task<> WaveReady();
    Task<> WaitNewItem();
    Task<> WaitNewTile();

    void ApplyTimeScale();
    void EndPauses();

    Task<> ReturnToLobby(bool fromGame, bool result);

    Game::GameState state = GameState::None;
    // The routine of the present state.
    TaskId flow{};
    Random random{0};
    int wave = 1;
    int heart = 0;
    bool waveResult = false, gameResult = false;
    bool restartGame = false;
    bool hasUnlockedItem = false;
    // The kinds of tile that the player meets for the first time.
    std::vector<int> foundNewTiles;

    int wavePlaceCount = 0, increasePlaceCount = 0, placedCount = 0;
    int unitRerollCount = 0;

    float speedValue = 1;
    int pauses = 0;
    // Grows when a wave's end lets go of every pause: the subscriptions taken before then undo nothing.
    int pauseEnds = 0;
    Subscription menuPause;
};

}  // namespace Brackmoor::Game
