// The longest frames where a player would feel a stutter: in lobby swipes, and when a popup first opens. A
// frame's cost is its update and the building of its draw list, which includes rendering new texts and
// packing them; the wait for the display and the rasterising are not counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>

#include "bench/launched_game.h"
#include "engine/input/input.h"
#include "engine/render/scene_drawing.h"
#include "game/data/player/game_data_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/pass/pass_popup.h"
#include "game/ui/heroes/hero_popup.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/settings/setting_popup.h"
#include "game/ui/store/store_popup.h"

namespace {

using namespace Brackmoor;
using namespace Brackmoor::Game;

constexpr Vec2Int WindowSize{540, 1080};
constexpr int FramesPerTouch = 2;

// One for the whole run, as a window has: what it packed once stays packed, and what is not made yet is made
// on the pool.
DrawList& TheDrawList() {
    static DrawList list;
    list.WaitsForPictures = false;
    return list;
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Keeps the longest frame twice: by the clock on the wall, and by the main thread's processor time, which
// other programs on a busy machine do not lengthen.
class TimedFrames {
public:
    // Runs a frame, with the work of a tap (if any) before its update.
    void Run(const std::function<void()>& tap = {}) {
        const double start = ThreadMilliseconds();
        const double tapping = tap ? Bench::SecondsOf(tap) : 0;
        host.RunFrame();
        const double drawing = Bench::SecondsOf([&] { DrawScene(list, WindowSize); });
        longest = std::max(longest, 1000 * (tapping + host.LastUpdateSeconds() + drawing));
        longestWork = std::max(longestWork, ThreadMilliseconds() - start);
    }
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) Run();
    }
    void RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame == 600) throw std::runtime_error("the game did not settle");
            Run();
        }
    }

    void Forget() { longest = longestWork = 0; }

    double longest = 0, longestWork = 0;

private:
    HeadlessHost& host = Bench::LaunchedGame();
    DrawList& list = TheDrawList();
};

bool IsLobbyAtRest() {
    const StageSelectManager& lobby = StageSelectManager::Instance();
    return Bench::IsLobbyUsable() && lobby.IsAcitve() && !lobby.IsSnapping();
}

// Ten quick swipes up, each bringing a panel that the lobby has not shown before.
void LobbySwipes(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        PopupManager::Instance().CloseAllPopup();
        TimedFrames frames;
        frames.Run();
        frames.RunUntil(IsLobbyAtRest);
        frames.Forget();
        for (int swipe = 0; swipe < 10; ++swipe) {
            constexpr Vec2 from{540, 1300}, to{540, 1700};
            Input::PushPress(from);
            frames.Run(FramesPerTouch);
            for (int step = 1; step <= 6; ++step) {
                Input::PushMove(glm::mix(from, to, static_cast<float>(step) / 6));
                frames.Run();
            }
            Input::PushRelease(to);
            frames.Run(FramesPerTouch);
            frames.RunUntil(IsLobbyAtRest);
        }
        state.counters["longest_ms"] = frames.longest;
        state.counters["longest_cpu_ms"] = frames.longestWork;
    }
}
BENCHMARK(LobbySwipes)->Iterations(1)->Unit(benchmark::kMillisecond);

// Each of the lobby's screens, opened for the first time as its button would, and shown for a second.
void FirstOpenOfPopups(benchmark::State& state) {
    const std::vector<std::pair<std::string, std::function<void()>>> popups{
        {"settings", [] { PopupManager::Instance().OpenPopup<SettingPopup>().Show(); }},
        {"heroes", [] { PopupManager::Instance().OpenPopup<HeroPopup>().Show(); }},
        {"store", [] { PopupManager::Instance().OpenPopup<StorePopup>().Show(); }},
        {"pass",
         [] {
             PopupManager::Instance().OpenPopup<PassPopup>().Show(Data::GameDataManager::GetCurrentChapter());
         }},
    };
    for ([[maybe_unused]] auto run : state) {
        double longest = 0, longestWork = 0;
        for (const auto& [name, open] : popups) {
            TimedFrames frames;
            PopupManager::Instance().CloseAllPopup();
            frames.Run();
            frames.RunUntil(IsLobbyAtRest);
            frames.Forget();
            frames.Run(open);
            frames.Run(60);
            state.counters[name + "_ms"] = frames.longest;
            state.counters[name + "_cpu_ms"] = frames.longestWork;
            longest = std::max(longest, frames.longest);
            longestWork = std::max(longestWork, frames.longestWork);
        }
        PopupManager::Instance().CloseAllPopup();
        state.counters["longest_ms"] = longest;
        state.counters["longest_cpu_ms"] = longestWork;
    }
}
BENCHMARK(FirstOpenOfPopups)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
