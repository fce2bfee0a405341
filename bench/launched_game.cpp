/*
 * Holds one launched game for the benchmarks to share, and moves it on frame by frame. The first
 * request builds the host and the application and plays a first start through to the lobby; later
 * ones get the same host until the game is ended. Each wait runs frames until its condition holds,
 * and throws once it has counted more than a minute.
 */
#include "bench/launched_game.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "app/application.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/host/data_folder.h"
#include "engine/scene/scenes.h"
#include "game/data/player/game_data_manager.h"
#include "game/stage/lobby/stage_select_ui.h"
#include "game/startup/scene_controller.h"
#include "game/ui/popups/block_popup.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/simple_popup.h"
#include "sdk/cloud/document_database.h"
#include "tools/autoplay/offline_game.h"

namespace Bench {
namespace {

using namespace Brackmoor;
using namespace Brackmoor::Game;

// Forgets what an offline game of an earlier benchmark left, before the launch.
bool ForgetOfflineGame() {
    Log::SetTerminalSeverity(Log::Severity::Warning);
    Data::GameDataManager::ResetInit();
    Sdk::DocumentDatabase::Install(nullptr);
    return true;
}

struct Launched {
    // On a temporary device unless a folder is given.
    explicit Launched(const std::filesystem::path& folder = {})
        : Application({.DataDirectory = folder.empty() ? Device.Path : folder}) {}

    // The order matters: leftovers are cleared before the launch, and on the way out the
    // application ends first, while its host and folder still exist.
    const bool Forgotten = ForgetOfflineGame();
    HeadlessHost Host;
    const DataFolder::Temporary Device;
    const App::Application Application;
};

std::unique_ptr<Launched>& TheGame() {
    static std::unique_ptr<Launched> game;
    return game;
}

void PlayFirstStart() {
    SimplePopup* question = nullptr;
    // IsOpenPopup fills in the pointer, whose type says which popup is meant.
    RunUntil([&] { return PopupManager::Instance().IsOpenPopup(question); });
    question->OnClickConfirm();
    RunUntil([] { return Scenes::CurrentName() == "GameScene"; });
    Autoplay::SkipIntroductions();
    Data::GameDataManager::Commit();
    // The first start ends in the first lesson; a returning player comes to the lobby.
    SceneController::Instance().LoadScene(SceneKind::TitleScene, false, false);
    RunUntil(IsLobbyUsable);
}

}  // namespace

HeadlessHost& LaunchedGame() {
    if (!TheGame()) {
        TheGame() = std::make_unique<Launched>();
        // Comes after the assignment, because RunUntil finds the host through TheGame().
        PlayFirstStart();
    }
    return TheGame()->Host;
}

void EndLaunchedGame() {
    // Does nothing if no game was launched.
    TheGame().reset();
}

void MakeReturningPlayer(const std::filesystem::path& folder) {
    TheGame() = std::make_unique<Launched>(folder);
    PlayFirstStart();
    EndLaunchedGame();
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double RunUntil(const std::function<bool()>& condition) {
    HeadlessHost& host = TheGame()->Host;
    double seconds = 0;
    while (!condition()) {
        // A frame that took 5 ms counts as a sixtieth of a second, one that took 40 ms as 40 ms.
        // If the condition already holds, no frame runs and the answer is 0.
        seconds += std::max(HeadlessHost::FrameLength, SecondsOf([&] { host.RunFrame(); }));
        if (seconds > 60) throw TimeoutException("The game is stuck.");
    }
    return seconds;
}

bool IsLobbyUsable() {
    // Only its type matters here: it selects the popup to look for.
    LoadingPopup* loading = nullptr;
    return Scenes::Find<StageSelectUI>() && !PopupManager::Instance().IsOpenPopup(loading);
}

}  // namespace Bench
