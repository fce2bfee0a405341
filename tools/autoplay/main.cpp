// tovrenhal-balance: has the automatic player play stages over many seeds, and prints how it fared.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/core/command_line.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/program.h"
#include "engine/core/random.h"
#include "engine/host/data_folder.h"
#include "engine/host/headless_host.h"
#include "engine/scene/frame_loop.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "tools/autoplay/auto_player.h"
#include "tools/autoplay/offline_game.h"

namespace {

using namespace Brackmoor;

struct Options {
    std::vector<int> Stages;
    int Seeds = 20;
};

Task<bool> Play(int stage, int seed, Autoplay::Style style) {
    Random::SeedAll(seed);
    co_await Autoplay::StartStage(stage);
    co_return co_await Autoplay::PlayStage(style);
}

// True when every stage was won at least once, and none after the tutorial was won by doing nothing.
Task<bool> Measure(Options options) {
    // The lobby draws its panels from the shared generator, and builds their fields over the frames that
    // follow, so what it drew would shift every play's draws. Seeded from the start, a run is the same each
    // time.
    Random::SeedAll(0);
    co_await Autoplay::LoadOfflineGame();
    Autoplay::SkipIntroductions();
    co_await Autoplay::OpenGameScene();

    const Data::TableDataManager& tables = Data::TableDataManager::Instance();
    bool isSound = true;
    fmt::print("stage  SuccessRate  won%  hearts  seconds  idle\n");
    for (const Data::Stage* row : tables.GetStages(1)) {
        const int stage = row->StageNumber;
        if (!options.Stages.empty() && std::ranges::count(options.Stages, stage) == 0) continue;
        int wins = 0;
        double hearts = 0, seconds = 0;
        for (int seed = 1; seed <= options.Seeds; ++seed) {
            wins += co_await Play(stage, seed, Autoplay::Style::BuildMaze) ? 1 : 0;
            hearts += std::max(Game::GameSceneManager::Instance().Heart(), 0);
            seconds += Game::GameSceneManager::Instance().PlayTime;
        }
        const bool idleWins = co_await Play(stage, 1, Autoplay::Style::DiscardEverything);
        fmt::print("{:5}  {:11}  {:4}  {:6.1f}  {:7.0f}  {}\n", stage, row->SuccessRate,
                   100 * wins / options.Seeds, hearts / options.Seeds, seconds / options.Seeds,
                   idleWins ? "wins" : "loses");
        isSound = isSound && wins > 0 && (!idleWins || stage <= tables.TutorialStage());
    }
    co_return isSound;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine(
        "Measures how hard Tovrenhal's stages are. Fails when one is never won, or is won without a piece.",
        "tovrenhal-balance");
    commandLine.add_option("STAGE", options.Stages, "The stages to play; all of them by default");
    commandLine.add_option("--seeds", options.Seeds, "Plays of each stage")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    commandLine.set_version_flag("--version", ProgramVersion());
    AnswerBadArgumentsInTheGameForm(commandLine);
    CLI11_PARSE(commandLine, argc, argv);

    const DataFolder::Temporary folder;
    const Subscription opened = DataFolder::Open(folder.Path);
    Log::SetTerminalSeverity(Log::Severity::Warning);
    HeadlessHost host;
    const Subscription running(FrameLoop::Shutdown);
    Task<bool> measuring = Measure(options);
    while (!measuring.IsDone()) host.RunFrame();
    return measuring.Result() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "tovrenhal-balance: {}\n", error.what());
    return EXIT_FAILURE;
}
