// Whole plays by the automatic player, headless: how much faster than a window they run, and whether many of
// them in one process leave memory behind.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/data_folder.h"
#include "engine/host/headless_host.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/frame_loop.h"
#include "game/stage/play/game_scene_manager.h"
#include "tools/autoplay/auto_player.h"
#include "tools/autoplay/offline_game.h"

namespace {

using namespace Brackmoor;

// A stage in the middle of the first chapter, past the lessons and far from the hardest.
constexpr int OrdinaryStage = 10;
constexpr Vec2Int WindowSize{540, 1080};

double ResidentMebibytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class OfflinePlays {
public:
    OfflinePlays() {
        Log::SetTerminalSeverity(Log::Severity::Warning);
        Finish(Autoplay::LoadOfflineGame());
        Autoplay::SkipIntroductions();
        Finish(Autoplay::OpenGameScene());
    }
    ~OfflinePlays() { FrameLoop::Shutdown(); }

    // Plays one stage to its end and answers the frames it took. Every `drawEvery`th frame is drawn too, so
    // that what drawing keeps is part of the count; 0 draws none.
    int Play(int stage, int seed, int drawEvery) {
        Random::SeedAll(seed);
        Finish(Autoplay::StartStage(stage));
        Engine::Task<bool> playing = Autoplay::PlayStage();
        int frames = 0;
        for (; !playing.IsDone(); ++frames) {
            host.RunFrame();
            if (drawEvery > 0 && frames % drawEvery == 0) DrawScene(list, WindowSize);
        }
        playing.Result();
        return frames;
    }

private:
    void Finish(Engine::Task<> task) {
        while (!task.IsDone()) host.RunFrame();
        task.Result();
    }

    DataFolder::Temporary folder;
    Subscription opened = DataFolder::Open(folder.Path);
    HeadlessHost host;
    DrawList list;
};

// The seconds that the same frames would take in a window, over the seconds that they took.
void OrdinaryStageHeadless(benchmark::State& state) {
    OfflinePlays plays;
    int seed = 0;
    double played = 0, spent = 0;
    for ([[maybe_unused]] auto play : state) {
        const auto start = std::chrono::steady_clock::now();
        const int frames = plays.Play(OrdinaryStage, ++seed, 0);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        played += frames * HeadlessHost::FrameLength;
        spent += seconds;
    }
    state.counters["game_seconds"] = played / static_cast<double>(state.iterations());
    state.counters["times_real_time"] = played / spent;
}
BENCHMARK(OrdinaryStageHeadless)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Resident memory once the stages have all been played a first time, and after two hundred plays.
void TwoHundredPlays(benchmark::State& state) {
    constexpr int Plays = 200, Warm = 20, FirstStage = 5, StageCount = 10, DrawEvery = 30;
    for ([[maybe_unused]] auto run : state) {
        OfflinePlays plays;
        double warm = 0;
        for (int play = 1; play <= Plays; ++play) {
            plays.Play(FirstStage + play % StageCount, play, DrawEvery);
            if (play == Warm) warm = ResidentMebibytes();
        }
        state.counters["warm_MiB"] = warm;
        state.counters["after_200_MiB"] = ResidentMebibytes();
        state.counters["growth_MiB"] = ResidentMebibytes() - warm;
    }
}
BENCHMARK(TwoHundredPlays)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
