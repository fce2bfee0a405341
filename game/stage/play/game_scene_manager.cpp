/*
 * Drives one play as a chain of states: ChangeState stops the routine of the old state, sets the
 * new one and runs its handler, which often calls ChangeState again. A play goes from GameReady
 * through WaveReady, WaveBattle and WaveResult, then back to WaveReady for the next wave or on to
 * GameResult. Update watches the battle and ends the wave when the hearts or the monsters are
 * gone. StageData has to be chosen with SetStage before StartGame, which resets what the last play
 * left behind.
 */
#include "game/stage/play/game_scene_manager.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "game/battle/field/camera_manager.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/items/game_item_manager.h"
#include "game/battle/towers/tower_manager.h"
#include "game/common/constant.h"
#include "game/common/util.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/hud/game_speed_ui.h"
#include "game/stage/hud/game_ui_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_manager.h"
#include "game/stage/play/monster_manager.h"
#include "game/stage/play/stage_check.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/startup/event_log_manager.h"
#include "game/ui/popups/block_popup.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {
namespace {

using Data::GameDataManager;
using Data::TableDataManager;

StageSelectManager& Lobby() {
    return StageSelectManager::Instance();
}

GameUIManager& Screen() {
    return GameUIManager::Instance();
}

}  // namespace

void GameSceneManager::OnAwake() {
    const bool hasDebugStage = GameManager::CheatChapter > 0 && GameManager::CheatStage > 0;
    if (hasDebugStage) {
        SetStage(GameManager::CheatChapter, GameManager::CheatStage);
    } else {
        SetStage(GameDataManager::GetCurrentChapter(), GameDataManager::GetCurrentStage());
    }
}

// A player who is still in the tutorial goes straight into its next stage.
void GameSceneManager::Start() {
    // Stage() falls back to 1 without a row, which can pass for a tutorial stage, so the row
    // itself is checked too.
    if (!IsTutorialStage() || !StageData) return ShowStageSelect(false, false);
    Lobby().InitViews();
    StartGame(false, false);
    EventLogManager::SendEventLog_MatchStart(Chapter(), Stage(), "tutorial");
    const Vec2Int size = MapSizeOf(*StageData);
    Lobby().SelectedCameraManager().SetMapSizeMainCam(size.x, size.y, true);
}

// The time scale is global and would carry a pause or a faster speed on past this scene. It is
// reset last, after the menu's pause has let go.
void GameSceneManager::OnDestroy() {
    Singleton::OnDestroy();
    menuPause.Reset();
    Time::SetScale(1);
}

int GameSceneManager::TutorialStage() {
    return TableDataManager::Instance().TutorialStage();
}

// The index also picks the boss's entries in BossHp and BossPrefab. With BossWave {5, 10}, wave 10
// gives 1 and wave 7 gives -1.
int GameSceneManager::BossIndex(int ofWave) const {
    if (!StageData) return -1;
    const auto found = std::ranges::find(StageData->BossWave, ofWave);
    return found == StageData->BossWave.end() ? -1 : static_cast<int>(found - StageData->BossWave.begin());
}

// Changes the row alone; wave, hearts and the other counters of a play stay as they are until
// StartGame and GameStart reset them.
void GameSceneManager::SetStage(int chapter, int stage) {
    StageData = TableDataManager::Instance().GetStage(chapter, stage);
}

void GameSceneManager::SetStageForTableId(int tableId) {
    StageData = TableDataManager::Instance().GetStageForID(tableId);
}

// Stops the old play before it looks at the row, so even an unfit stage leaves nothing running
// behind the lobby. The state stays None until PrepareField has the map ready.
void GameSceneManager::StartGame(bool createMap, bool restart) {
    StopPlay();
    if (!CheckPlayable(StageData)) return ShowStageSelect(false, false);

    unitRerollCount = 0;
    Gaveup = SuccessWinStreakEvent = hasUnlockedItem = false;
    restartGame = restart;
    ContinueWave = -1;
    PlayTime = 0;
    UsedItems.clear();
    // ReturnToLobby reads this pair to learn which stage was played, whatever row SetStage may
    // have chosen since.
    GameManager::SavePlayed(Chapter(), Stage());
    // The speed from an advert lasts one play.
    if (std::exchange(WatchedSpeedUpAd, false)) ClearSpeedUp();

    Lobby().Hide();
    Screen().ShowGameCanvas();
    GameDataManager::SetPlayingGame();
    std::vector<int> newlyKnown;
    GameDataManager::AddNewUnits(StageData->UseUnit, newlyKnown);
    RunFlow(PrepareField(createMap));
}

// The state goes first: it stops the running routine and the checks of the battle, so that neither
// acts on a field that is half cleared.
void GameSceneManager::StopPlay() {
    ChangeState(GameState::None);
    TutorialManager::Instance().Reset();
    Screen().Release();
    MonsterManager::Instance().ClearMonster();
    GameItemManager::Instance().ClearStatusEffects();
}

// With createMap false, the map that the lobby already holds is used, and this only waits for it.
Task<> GameSceneManager::PrepareField(bool createMap) {
    FieldManager& field = Lobby().SelectedFieldManager();
    if (createMap) {
        const Vec2Int size = MapSizeOf(*StageData);
        CameraManager& camera = Lobby().SelectedCameraManager();
        Lobby().SelectedTowerManager().Release();
        camera.SetMapSize(size.x, size.y, false);
        camera.ResetCameraPos(0);
        camera.SetMapSizeMainCam(size.x, size.y, true);
        co_await field.CreateTiles(StageData->MapId, size.x, size.y);
    }
    // GameStart reads the field's tiles, so the state may not change before they are all created.
    co_await field.AwaitCreate();
    ChangeState(GameState::GameReady);
}

// A handler may change the state again before this returns: a lost wave enters WaveResult and
// comes back in GameResult. The caller must not count on the state still being `next`. A routine
// that calls this does so as its last step, because the flow being stopped is that routine itself.
void GameSceneManager::ChangeState(Game::GameState next) {
    Stop(flow);
    state = next;
    // Needs the new state already set, since only WaveBattle runs at the chosen speed.
    ApplyTimeScale();
    switch (next) {
        case GameState::GameReady: return RunFlow(GameStart());
        case GameState::WaveReady: return RunFlow(WaveReady());
        case GameState::WaveBattle: return WaveBattle();
        case GameState::WaveResult: return WaveResult();
        case GameState::GameResult: return RunFlow(GameResult());
        default: return;
    }
}

// A routine that has run to its end at once has already handed over to the next state's.
void GameSceneManager::RunFlow(Task<> routine) {
    if (!routine.IsDone()) flow = Run(std::move(routine));
}

Task<> GameSceneManager::GameStart() {
    Screen().Release();
    GameItemManager::Instance().GameItemPanelView->SetStage();
    random = Random();
    GameRewards.clear();
    wave = 1;
    heart = TableDataManager::Instance().MaxHeart();
    Screen().SetHeart(heart);
    Screen().DrawWave(wave, TotalWave());
    MonsterManager::Instance().SetStageData(*StageData);

    // StartNextStage opens this popup, which covers the field while its map is built.
    PopupManager::Instance().ClosePopup<LoadingPopup>();
    FieldManager& field = Lobby().SelectedFieldManager();
    foundNewTiles.clear();
    for (const Tile* tile : Util::SaveNewTiles(field.GetFunctionTiles(), &Tile::TileKind))
        foundNewTiles.push_back(tile->TileKind());
    PlayMusic(false);

    co_await DelayGame(0.5);
    field.ShowSpawn();
    // The first wave is not prepared until the player has answered the event's popup, if one
    // opens.
    co_await CheckWinStreakEvent();
    ChangeState(GameState::WaveReady);
}

// A boss wave has its own track, which wins over the other two, in the preparation as well as in
// the battle.
void GameSceneManager::PlayMusic(bool inBattle) const {
    using Track = SoundManager::BGM;
    SoundManager::Instance().PlayBGM(IsBossWave(wave) ? Track::InGameBoss
                                     : inBattle       ? Track::InGameBattle
                                                      : Track::InGameReady,
                                     0.5f);
}

void GameSceneManager::WaveStart() {
    // A second press while the battle is already running does nothing.
    if (state != GameState::WaveReady) return;
    SoundManager::Instance().PlayEffect("sfx_ingame_start");
    ChangeState(GameState::WaveBattle);
}

void GameSceneManager::WaveBattle() {
    Screen().HideUnitInfo();
    Screen().ShowSpeedUp(true);
    Screen().SetChoosePanel(false);
    // Belongs in the same call as the change of state: the next Update takes an ended spawn with
    // no monster alive for a won wave.
    MonsterManager::Instance().StartSpawn(wave);
    Lobby().SelectedTowerManager().BattleStart();
    TutorialManager::Instance().HideFinger();
    GameItemManager::Instance().GameItemPanelView->Refresh();
    PlayMusic(true);
}

void GameSceneManager::Update() {
    UpdateState();
    UpdatePlayTime();
}

void GameSceneManager::UpdateState() {
    if (state == GameState::WaveBattle) WaveBattleUpdate();
}

// Preparing a wave counts as well as fighting it. The count stands still during the result, so the
// saved time does not grow there, and goes on from the same value after a continue.
void GameSceneManager::UpdatePlayTime() {
    if (state != GameState::GameResult) PlayTime += Time::DeltaTime();
}

// Hearts are checked first. When the last monster takes the last heart, both conditions hold, and
// the wave counts as lost.
void GameSceneManager::WaveBattleUpdate() {
    const MonsterManager& spawner = MonsterManager::Instance();
    if (heart <= 0) return WaveLose();
    if (spawner.HasEndedSpawn() && spawner.LiveMonsters().empty()) WaveWin();
}

void GameSceneManager::ArrivedEnemy(const Monster& monster) {
    // Capped at what is left, so the hearts never fall below 0 and the screen is told the number
    // really lost. The wave itself ends in the next battle update, not here.
    const int lost = std::min(monster.IsBoss() ? Constant::COUNT_BOSS_HEART : 1, heart);
    heart -= lost;
    Screen().DecreaseHeart(heart, lost, monster);
    SoundManager::Instance().PlayEffect("HeartBreak");
}

// The result is stored first because ChangeState runs WaveResult, which reads it, before it
// returns.
void GameSceneManager::EndWave(bool won) {
    waveResult = won;
    ChangeState(GameState::WaveResult);
}

void GameSceneManager::WaveResult() {
    EndPauses();
    // Ends the spawning only. After a loss the monsters still alive stay on the field until
    // PlayContinue or StopPlay clears them.
    MonsterManager::Instance().SpawnEnd();
    Screen().HideUnitInfo();
    Screen().ShowSpeedUp(false);
    Lobby().SelectedTowerManager().BattleEnd();
    GameItemManager::Instance().ClearStatusEffects();

    if (!waveResult) return GameLose();
    // With 10 waves, winning wave 9 leads to wave 10, and winning wave 10 wins the game. The
    // number grows before the change of state, so that the preparation already sees the new wave.
    if (wave >= TotalWave()) return GameWin();
    ++wave;
    ChangeState(GameState::WaveReady);
}

void GameSceneManager::GameWin() {
    if (Stage() == TutorialStage()) ClearSpeedUp();
    SuccessWinStreakEvent = GameDataManager::ClearStage(
        Chapter(), Stage(), {wave, TotalWave(), static_cast<int>(PlayTime), UsedItems});

    const std::vector<int>& pairs = StageData->ClearReward;
    if (pairs.size() % 2 != 0)
        Log::ErrorOnce(Format("Stage {0}: the last ClearReward has no count", StageData->StringId));
    // The list alternates item id and count: {7, 50, 9, 3} gives 50 of item 7 and 3 of item 9.
    // Comparing i + 1 skips a last id without a count and also copes with an empty list, where
    // size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) AddGameReward(pairs[i], pairs[i + 1]);
    // Books the whole of GameRewards, so whatever AddGameReward collected earlier in the play is
    // paid here too.
    ProvideRewards();
    gameResult = true;
    ChangeState(GameState::GameResult);
}

// The loss is booked by the result panel, once the player has turned the continue down.
void GameSceneManager::GameLose() {
    gameResult = false;
    ChangeState(GameState::GameResult);
}

Task<> GameSceneManager::GameResult() {
    TutorialManager::Instance().Interrupt();
    Screen().HideControls();
    // A win waits 1 second and a loss 3, in real time; a player who gave up sees the result at
    // once.
    if (gameResult || !Gaveup) co_await DelayReal(gameResult ? 1 : 3);
    if (gameResult) {
        Screen().ShowGameWin();
    } else {
        Screen().ShowGameLose();
    }
    // A won play is saved with -1 and a lost one with the wave it ended on.
    SaveProgress(gameResult ? -1 : wave);
}

void GameSceneManager::SaveProgress(int reachedWave) const {
    GameDataManager::SaveRecentlyPlayData(Chapter(), Stage(), reachedWave, static_cast<int>(PlayTime),
                                          UsedItems);
}

void GameSceneManager::AddGameReward(int itemId, int count) {
    Data::AddItemTo(GameRewards, {itemId, count});
}

void GameSceneManager::ProvideRewards() {
    for (const Data::DBItem& reward : GameRewards)
        GameDataManager::AddItem(reward.Id, reward.Count, false, true);
    GameDataManager::Commit();
}

// Gaveup must be set before WaveLose, which starts GameResult within the same call, where the flag
// cuts out the wait.
void GameSceneManager::Giveup() {
    if (!IsInWave() && state != GameState::GameReady) return;
    Gaveup = true;
    heart = 0;
    WaveLose();
}

// Valid only after a loss. The number of the wave did not grow then, so a play lost on wave 7
// prepares wave 7 again, with full hearts and an empty field.
void GameSceneManager::PlayContinue() {
    if (state != GameState::GameResult || gameResult) return;
    MonsterManager::Instance().ClearMonster();
    heart = TableDataManager::Instance().MaxHeart();
    Screen().SetHeart(heart);
    ContinueWave = wave;
    ChangeState(GameState::WaveReady);
}

void GameSceneManager::GameForceWinWave() {
    if (!IsInWave()) return;
    MonsterManager::Instance().ClearMonster();
    WaveWin();
}

void GameSceneManager::GameForceWin() {
    if (!IsInWave()) return;
    MonsterManager::Instance().SpawnEnd();
    GameWin();
}

// Takes the lobby to the stage but starts no play; that is left to a later StartGame.
void GameSceneManager::GameStartForCheat(int chapter, int stage) {
    StopPlay();
    Screen().HideAllPopups();
    Lobby().SelectedTowerManager().Release();
    Lobby().SetStageForCheat(chapter, stage);
    SetStage(chapter, stage);
    ShowStageSelect(false, false);
}

}  // namespace Brackmoor::Game
