/*
 * Brings the game up in steps that build on one another: load the tables, texts and player, mark
 * the introductions as seen, open the scene, then start a stage. The results live in the game's
 * singletons, not in return values, so the order of the calls is up to the caller.
 * SkipIntroductions reads the tables and writes to the player, and so needs both loaded.
 */
#include "tools/autoplay/offline_game.h"

#include "engine/core/files.h"
#include "engine/core/program.h"
#include "engine/core/waits.h"
#include "game/common/constant.h"
#include "game/common/localization/localization_manager.h"
#include "game/common/util.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/startup/scene_controller.h"
#include "game/templates.h"
#include "packages/auth-session/auth_session_storage.h"
#include "packages/event-logging/event_logger_manager.h"
#include "packages/save-store/firestore_client.h"
#include "tools/autoplay/memory_documents.h"

namespace Autoplay {

using namespace Brackmoor;
using Data::GameDataManager;
using Data::TableDataManager;
using Game::GameSceneManager;

Task<> LoadOfflineGame() {
    std::vector<std::pair<std::string, Bytes>> tables;
    for (const auto& file : std::filesystem::directory_iterator(ShareDirectory() / "tables")) {
        tables.emplace_back(file.path().filename(), ReadFile(file));
    }
    co_await TableDataManager::Instance().LoadTableData(std::move(tables));
    LocalizationManager& texts = LocalizationManager::Instance();
    texts.LoadPreLocalization();
    co_await texts.LoadNimbraTable(ReadFile(ShareDirectory() / "tables/Localization.csv"));

    // The database has to be in place before the client is created and the player is loaded
    // through it. It starts empty, so there is no earlier save to find.
    Sdk::DocumentDatabase::Install(std::make_unique<MemoryDocuments>());
    GameDataManager::ResetInit();
    GameDataManager::LoadFrom(
        co_await Korvin::FirestoreDB::FirestoreClientFactory::CreateClient("user", "player"));
    GameDataManager::InitailizeTime();
}

void SkipIntroductions() {
    const TableDataManager& tables = TableDataManager::Instance();
    for (int stage = 1; stage <= tables.TutorialStage(); ++stage) GameDataManager::ClearStage(1, stage, {});
    for (const Data::GameItem* item : tables.GameItems()) GameDataManager::UnlockItem(item->Id);
    // Kinds are tried one by one up to this number, and gaps are skipped. A tile with a higher
    // kind would not be booked as found.
    constexpr int HighestTileKind = 4000;
    for (int kind = 0; kind <= HighestTileKind; ++kind) {
        if (tables.GetTile(kind)) Util::AddFoundTile(kind);
    }
    Util::SetPrefs(Constant::PREFS_TUTORIAL_HERO, 1);
}

Task<> OpenGameScene() {
    using namespace Korvin::Analytics::EventLogging;
    // Lets the scene be opened again in the same process without a second initialisation of the
    // logger.
    if (!EventLoggerManager::IsInitialized()) {
        Korvin::Session::StartUp::Main();
        EventLoggerManager::Initialize({}, EventLogClientConfig(LoggerOptions::Console));
    }
    Game::RegisterGameTemplates();
    Game::SceneController::Instance().LoadScene(Game::SceneKind::GameScene, false, false);
    co_await DelayFrames(3);
}

Task<> StartStage(int stage) {
    GameSceneManager& play = GameSceneManager::Instance();
    play.GameStartForCheat(1, stage);
    // As a retry, which starts no win-streak event.
    play.StartGame(true, true);
    // WaveReady is the state in which PlayStage begins to place pieces.
    co_await WaitUntil([] { return GameSceneManager::Instance().GameState() == Game::GameState::WaveReady; });
}

}  // namespace Autoplay
