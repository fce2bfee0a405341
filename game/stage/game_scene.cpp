/*
 * Hands the engine one builder that serves as both the game scene and the main scene. The builder
 * hangs the managers and the battle screen under the scene root, and RegisterGameScene also
 * registers the templates and popups that these use. The screens are not loaded separately: lobby,
 * stages and battle live in a single node tree.
 */
#include "game/stage/game_scene.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/battle/battle_templates.h"
#include "game/stage/hud/game_ui_manager.h"
#include "game/stage/hud/menu_popup.h"
#include "game/stage/hud/new_item_popup.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/pass/pass_popup.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/stage/play/monster_manager.h"
#include "game/stage/tutorial/tutorial_view.h"
#include "game/ui/kit/theme.h"
#include "game/ui/popups/popup_manager.h"

namespace Brackmoor::Game {
namespace {

// StageSelectManager gets the scene itself and adds its own nodes there, while GameUIManager gets
// a child made for it.
void BuildGameScene(Node& scene) {
    scene.AddChild("MainCamera").Add<Camera>().Background = Theme::Outline;
    scene.AddChild("ObjectPoolManager").Add<ObjectPoolManager>(BattlePools());
    scene.AddChild("GameSceneManager").Add<GameSceneManager>();
    scene.AddChild("MonsterManager").Add<MonsterManager>();
    StageSelectManager::Build(scene);
    GameUIManager::Build(scene.AddChild("GameUIManager"));
}

}  // namespace

void RegisterGameScene() {
    RegisterBattleTemplates();
    TutorialView::RegisterTemplates();
    PopupManager::Register<MenuPopup>();
    PopupManager::Register<NewItemPopup>();
    PopupManager::Register<PassPopup>();
    // The lobby is part of the game scene, so the main scene has nothing else to show.
    for (const char* name : {"GameScene", "MainScene"}) Scenes::Register(name, BuildGameScene);
}

}  // namespace Brackmoor::Game
