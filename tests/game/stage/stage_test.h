// The fixture for tests of the stage flow: the real game scene, with a stage row that the test may change.
#pragma once

#include "game/data/tables/table_data_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/stage/play/monster_manager.h"
#include "tests/support/ui/ui_test.h"
#include "tools/autoplay/offline_game.h"

namespace Testing {

using namespace Brackmoor;
using namespace Brackmoor::Game;
using Data::GameDataManager;

class StageTest : public UiTest {
protected:
    static GameSceneManager& Play() { return GameSceneManager::Instance(); }
    static StageSelectManager& Lobby() { return StageSelectManager::Instance(); }
    static MonsterManager& Spawner() { return MonsterManager::Instance(); }
    static const Data::TableDataManager& Tables() { return Data::TableDataManager::Instance(); }

    [[nodiscard]] static bool Reaches(GameState state) {
        return RunUntil([state] { return Play().GameState() == state; }, 120);
    }

    // Opens the lobby of a player who is past the tutorial.
    void OpenLobby() {
        Random::SeedAll(1);
        Autoplay::SkipIntroductions();
        Await(Autoplay::OpenGameScene());
        RunSeconds(1);
        stage = *Tables().GetStage(1, Tables().TutorialStage() + 1);
    }

    // As a retry, which starts no event.
    void StartPlay() {
        Play().StageData = &stage;
        Play().StartGame(true, true);
        ASSERT_TRUE(Reaches(GameState::WaveReady));
    }

    Data::Stage stage;
};

}  // namespace Testing
