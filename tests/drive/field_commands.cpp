// Commands that look at the field of a running play.
#include <algorithm>

#include "engine/render/atlas.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/field/tile_grid_manager.h"
#include "game/battle/heroes/unit.h"
#include "game/battle/towers/tower_manager.h"
#include "game/battle/towers/tower_shop_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/stage/play/monster_manager.h"
#include "tests/drive/commands.h"

namespace Drive {
namespace {

using namespace Brackmoor;
using namespace Brackmoor::Game;

// The existence check comes first, so a command given outside the game scene ends with a readable
// reason. It looks the selected stage up on each call, so the answer follows the lobby's
// selection.
StageController& Stage() {
    if (!StageSelectManager::Existing()) Fail("the game scene is not open");
    return StageSelectManager::Instance().SelectedStageController();
}

// The word is a number, or "some" for any above 0.
void ExpectCount(std::ptrdiff_t count, const Arguments& words, std::size_t index) {
    // This condition is the failing case: with 2 present, "some" and "2" pass while "3" fails with
    // "there are 2". A fraction is cut off, so "2.9" asks for 2.
    if (words[index] == "some" ? count == 0 : count != static_cast<int>(words.Number(index)))
        Fail("there are " + std::to_string(count));
}

// Gives the centre of the first shop slot that offers the unit. An empty slot is passed over
// before its unit is read, and ids are compared as text, so "07" does not find unit 7.
Vec2 OfferPoint(const std::string& unitId) {
    for (const TileShopSlotController* slot : TowerShopManager::Instance().Slots) {
        if (slot->Tower && std::to_string(slot->Tower->UnitData()->Id) == unitId)
            return RectTransform::Of(slot->GetNode()).ScreenRect().Center();
    }
    Fail("the shop does not offer unit " + unitId);
}

void ExpectMarks(Driver&, const Arguments& words) {
    const auto markOf = [](const Tile* tile) {
        return Stage().TileGridManager->HighlightAt(tile->GridPosition);
    };
    // For "marks green 3" this counts the tiles whose highlight equals the sprite mark_green, and
    // expects 3 of them.
    ExpectCount(std::ranges::count(Stage().FieldManager->Tiles(), RequireSprite("mark_" + words[0]), markOf),
                words, 1);
}

// Fails when a monster steps onto a hero's cell, or when none leaves the column it came in by.
void WatchMonstersWalkRound(Driver& driver, const Arguments& words) {
    const FieldManager& field = *Stage().FieldManager;
    const auto isAside = [&] {
        bool aside = false;
        for (const Monster* monster : MonsterManager::Instance().Monsters()) {
            const Tile& under = *field.GetCloseTile(monster->Position(), true);
            if (under.UnitKind > 0) Fail("a monster walks through a hero");
            // Adding up with |= instead of returning at the first hit lets the loop go on to test
            // the remaining monsters for a hero's cell.
            aside |= under.GridPosition.x != field.SpawnTile.front()->GridPosition.x;
        }
        return aside;
    };
    // The condition below notes a detour but always answers false, so the watch lasts the full
    // time and a monster that walks through a hero after the first detour still fails the step.
    bool steppedAside = false;
    (void)driver.RunUntil([&] { return steppedAside |= isAside(), false; }, words.Number(0));
    if (!steppedAside) Fail("no monster made a detour");
}

// One turned hero is enough. With no hero on the field the condition stays false, so the step
// fails once the time is up.
void AwaitHeroTurning(Driver& driver, const Arguments& words) {
    const auto hasTurned = [](const Unit* hero) {
        return hero->UnitSpriteAnimation->Facing() != Direction::Down;
    };
    if (!driver.RunUntil([&] { return std::ranges::any_of(Stage().TowerManager->GetUnits(true), hasTurned); },
                         words.Number(0)))
        Fail("every hero still faces the front");
}

// For the rest of this play, so that a scenario does not depend on the stage's balance.
void SetMonsterHp(Driver&, const Arguments& words) {
    // Static, so the changed row outlives this command. Line by line it is a copy of the stage's
    // own row with only MonHp replaced, which leaves the original as it was.
    static Data::Stage row;
    if (!GameSceneManager::Instance().IsInWave()) Fail("no play is running");
    row = *GameSceneManager::Instance().StageData;
    row.MonHp = static_cast<float>(words.Number(0));
    MonsterManager::Instance().SetStageData(row);
}

}  // namespace

void AddFieldCommands(Driver& driver) {
    driver.AddPointKind("offer", OfferPoint);
    driver.AddCommand("marks green|red|range COUNT", ExpectMarks);
    driver.AddCommand("monster-hp HP", SetMonsterHp);
    driver.AddCommand("walk-round SECONDS", WatchMonstersWalkRound);
    driver.AddCommand("hero-turns SECONDS", AwaitHeroTurning);
    driver.AddCommand("heroes COUNT", [](Driver&, const Arguments& words) {
        ExpectCount(std::ssize(Stage().TowerManager->GetUnits(true)), words, 0);
    });
    driver.AddCommand("monsters-stand COUNT", [](Driver&, const Arguments& words) {
        // Only a speed of exactly 0 counts as standing, so a monster that is merely slowed does
        // not.
        ExpectCount(std::ranges::count(MonsterManager::Instance().Monsters(), 0.0f, &Monster::MoveSpeed),
                    words, 0);
    });
}

}  // namespace Drive
