// How long a returning player waits between the end of the splash and a lobby that takes taps.
#include <benchmark/benchmark.h>

#include "bench/launched_game.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/scenes.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/startup/scene_controller.h"
#include "game/ui/popups/popup_manager.h"
#include "packages/splash/korvin_splash_player.h"

namespace {

using namespace Brackmoor;
using namespace Brackmoor::Game;
using Bench::RunUntil;
using Bench::SecondsOf;
using Korvin::Scripting::Splash::KorvinSplashPlayer;

bool IsSplashPlaying() {
    const auto* const splash = Scenes::Find<KorvinSplashPlayer>();
    return splash && splash->IsPlaying();
}

// The tables are read again, and the saved game is fetched again. The launched game is shared with other
// benchmarks, hence the fixed number of iterations.
void SplashToLobby(benchmark::State& state) {
    Bench::LaunchedGame();
    for (auto _ : state) {
        PopupManager::Instance().CloseAllPopup();
        SceneController::Instance().LoadScene(SceneKind::TitleScene, false, false);
        RunUntil(IsSplashPlaying);
        Data::GameDataManager::ResetInit();
        Data::TableDataManager::Instance().ResetInit();
        RunUntil([] { return !IsSplashPlaying(); });
        state.SetIterationTime(RunUntil(Bench::IsLobbyUsable) + SecondsOf([] { TakeScreenshot(); }));
    }
}
BENCHMARK(SplashToLobby)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
