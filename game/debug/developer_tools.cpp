/*
 * Sets up the debug panel and registers the two developer scenes before loading firstScene, so
 * that it can name one of them; an empty name loads nothing.
 */
#include "game/debug/developer_tools.h"

#include "engine/scene/scenes.h"
#include "game/debug/debug_options.h"
#include "game/debug/stage_list_scene_manager.h"
#include "game/debug/test_map_scene_manager.h"

namespace Brackmoor::Game {

void StartDeveloperTools(const std::string& firstScene) {
    DebugOptions::OnStartup();
    Scenes::Register(TestMapScene, Test::TestMapSceneManager::Build);
    Scenes::Register(StageListScene, Test::StageListSceneManager::Build);
    if (!firstScene.empty()) Scenes::Load(firstScene);
}

}  // namespace Brackmoor::Game
