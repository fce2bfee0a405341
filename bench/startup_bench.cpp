// How long a returning player waits between the end of the splash and a lobby that takes taps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "app/application.h"
#include "engine/core/log.h"
#include "engine/host/data_folder.h"
#include "engine/host/headless_host.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/scenes.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/lobby/stage_select_ui.h"
#include "game/startup/scene_controller.h"
#include "game/ui/popups/block_popup.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/simple_popup.h"
#include "packages/splash/korvin_splash_player.h"
#include "sdk/cloud/document_database.h"
#include "tools/autoplay/offline_game.h"

namespace {

using namespace Brackmoor;
using namespace Brackmoor::Game;
using Korvin::Scripting::Splash::KorvinSplashPlayer;

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The seconds that it would take in a window, where no frame is shorter than a sixtieth.
double RunUntil(HeadlessHost& host, const std::function<bool()>& condition) {
    double seconds = 0;
    while (!condition()) {
        seconds += std::max(HeadlessHost::FrameLength, SecondsOf([&] { host.RunFrame(); }));
        if (seconds > 60) throw TimeoutException("The start-up is stuck.");
    }
    return seconds;
}

bool IsSplashPlaying() {
    const auto* const splash = Scenes::Find<KorvinSplashPlayer>();
    return splash && splash->IsPlaying();
}

bool IsLobbyUsable() {
    return Scenes::Find<StageSelectUI>() && !PopupManager::Instance().IsOpenPopup<LoadingPopup>();
}

void PlayFirstStart(HeadlessHost& host) {
    RunUntil(host, [] { return PopupManager::Instance().IsOpenPopup<SimplePopup>(); });
    PopupManager::Instance().IsOpenPopup<SimplePopup>()->OnClickConfirm();
    RunUntil(host, [] { return Scenes::CurrentName() == "GameScene"; });
    Autoplay::SkipIntroductions();
    Data::GameDataManager::Commit();
}

// The tables are read again, and the saved game is fetched again. The game can be launched only once in a
// process, hence the fixed number of iterations.
void SplashToLobby(benchmark::State& state) {
    Log::SetTerminalSeverity(Log::Severity::Warning);
    Data::GameDataManager::ResetInit();
    Sdk::DocumentDatabase::Install(nullptr);
    HeadlessHost host;
    const DataFolder::Temporary device;
    const App::Application application({.DataDirectory = device.Path});
    PlayFirstStart(host);

    for (auto _ : state) {
        PopupManager::Instance().CloseAllPopup();
        SceneController::Instance().LoadScene(SceneKind::TitleScene, false, false);
        RunUntil(host, IsSplashPlaying);
        Data::GameDataManager::ResetInit();
        Data::TableDataManager::Instance().ResetInit();
        RunUntil(host, [] { return !IsSplashPlaying(); });
        state.SetIterationTime(RunUntil(host, IsLobbyUsable) + SecondsOf([] { TakeScreenshot(); }));
    }
}
BENCHMARK(SplashToLobby)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
