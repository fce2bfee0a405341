// Commands for the battle and the lobby.
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/heroes/unit.h"
#include "game/battle/towers/tower_controller.h"
#include "game/battle/towers/tower_shop_manager.h"
#include "game/data/player/game_data_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/startup/scene_controller.h"
#include "sdk/ads/house_adverts.h"
#include "tests/drive/commands.h"
#include "tools/autoplay/auto_player.h"
#include "tools/autoplay/offline_game.h"

namespace Drive {
namespace {

using namespace Brackmoor;
using namespace Brackmoor::Game;

// Runs frames until the task is done. RunUntil counts the seconds in frames, so the limit does not
// depend on how fast the machine is.
template <class T>
T Finish(Driver& driver, Task<T> task, double seconds) {
    if (!driver.RunUntil([&] { return task.IsDone(); }, seconds)) Fail("it never came to an end");
    return task.Result();
}

// Gets the text after the prefix: "cell:3,4" arrives here as "3,4". The scene is checked before
// the field is asked for.
Vec2 CellPoint(const std::string& text) {
    RequireGameScene();
    const Arguments parts(Split(text, ','));
    if (parts.Count() != 2) Fail("a cell is written cell:X,Y");
    const Tile* tile = StageSelectManager::Instance().SelectedFieldManager().GetTile(
        Vec2Int(parts.Number(0), parts.Number(1)));
    if (!tile) Fail("the field has no cell " + text);
    return Camera::Main()->WorldToScreenPoint(tile->WorldPosition());
}

// The piece floats above the finger, so the finger aims by where the piece's first cell is.
void Carry(Driver& driver, const Arguments& words) {
    const Vec2 slot = driver.PointOf(words[0]);
    driver.PlayLine("press " + words[0]);
    // The game takes in the press during these frames; only then can a piece be in hand for the
    // check below.
    driver.RunFrames(2);
    const Handle<TowerController> piece = TowerShopManager::Instance().ChooseTowerController;
    if (!piece) Fail("no piece came out of " + words[0]);
    const Node& firstCell = *piece->Units().front()->UnitTile->TileTransforms.front();
    // The slide ends where the first cell, not the finger, meets the goal. With the slot at
    // (100,50), the cell at (100,90) and the goal at (300,400), the finger goes to (300,360). No
    // release follows, so the finger is still down for the next command.
    driver.Slide(slot + driver.PointOf(words[1]) - Camera::Main()->WorldToScreenPoint(firstCell.Position()),
                 0.3);
}

void PlayOut(Driver& driver, const Arguments& words) {
    RequireGameScene();
    if (words[0] != "win" && words[0] != "lose") Fail("say win or lose");
    const bool toWin = words[0] == "win";
    const auto style = toWin ? Autoplay::Style::BuildMaze : Autoplay::Style::DiscardEverything;
    // The outcome must match the word given: a loss fails "play-out win", and a win fails
    // "play-out lose".
    if (Finish(driver, Autoplay::PlayStage(style), 1800) != toWin) Fail("the play ended the other way");
}

void SetAdvertCondition(Driver&, const Arguments& words) {
    using enum Sdk::HouseAdverts::Condition;
    const std::map<std::string, Sdk::HouseAdverts::Condition> conditions{{"normal", Normal},
                                                                         {"no-fill", NoFill},
                                                                         {"display-failure", DisplayFailure},
                                                                         {"early-close", EarlyClose}};
    if (!conditions.contains(words[0])) Fail("say normal, no-fill, display-failure or early-close");
    // A cast to a reference throws std::bad_cast when another advert SDK is in place.
    dynamic_cast<Sdk::HouseAdverts&>(Sdk::MediationSdk::Instance()).CurrentCondition =
        conditions.at(words[0]);
}

}  // namespace

void RequireGameScene() {
    if (!GameSceneManager::Existing()) Fail("the game scene is not open");
}

// The usage text sets how many arguments PlayLine lets through, so the handlers index their words
// without a check: "carry SLOT POINT" gets exactly two.
void AddBattleCommands(Driver& driver) {
    driver.AddPointKind("cell", CellPoint);
    driver.AddCommand("carry SLOT POINT", Carry);
    driver.AddCommand("play-out win|lose", PlayOut);
    driver.AddCommand("adverts CONDITION", SetAdvertCondition);
    driver.AddCommand("place-all", [](Driver& driver, const Arguments&) {
        RequireGameScene();
        // The count is read anew after each piece and its frame, so nothing is placed when it is 0
        // from the start.
        for (; GameSceneManager::Instance().RemainPlaceCount() > 0; driver.RunFrames())
            Autoplay::PlaceOnePiece();
    });
    driver.AddCommand("skip-introductions", [](Driver& driver, const Arguments&) {
        RequireGameScene();
        Autoplay::SkipIntroductions();
        // The scene is loaded again after the skip, and three frames run before the next command.
        SceneController::Instance().LoadScene(SceneKind::GameScene, false, true);
        driver.RunFrames(3);
    });
    driver.AddCommand("stage NUMBER", [](Driver& driver, const Arguments& words) {
        RequireGameScene();
        // The step fails when the start takes more than 30 seconds' worth of frames.
        Finish(driver, Autoplay::StartStage(static_cast<int>(words.Number(0))), 30);
    });
    driver.AddCommand("give ITEM COUNT", [](Driver&, const Arguments& words) {
        Data::GameDataManager::AddItem(static_cast<int>(words.Number(0)), static_cast<int>(words.Number(1)),
                                       true);
    });
}

}  // namespace Drive
