// Commands that set up or check what the player has, where the screen alone cannot.
#include "engine/core/strings.h"
#include "game/battle/heroes/unit.h"
#include "game/battle/towers/tower_manager.h"
#include "game/data/player/game_data_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "tests/drive/commands.h"
#include "tests/drive/save_journal.h"
#include "tests/drive/screen_query.h"

namespace Drive {
namespace {

using namespace Brackmoor;
using namespace Brackmoor::Game;
using Data::GameDataManager;

int Whole(const Arguments& words, std::size_t index) {
    return static_cast<int>(words.Number(index));
}

StageSelectManager& Lobby() {
    if (!StageSelectManager::Existing()) Fail("the game scene is not open");
    return StageSelectManager::Instance();
}

void ClearStages(Driver&, const Arguments& words) {
    for (int stage = 1; stage <= Whole(words, 0); ++stage) GameDataManager::ClearStage(1, stage, {});
}

void SetDaysPlayed(Driver&, const Arguments& words) {
    auto& attendance = GameDataManager::UserDataStorage().AttendanceData;
    if (!attendance) Fail("no player is loaded");
    attendance->AttendanceCount = Whole(words, 0);
    GameDataManager::Save();
    GameDataManager::Commit();
}

void Owns(Driver&, const Arguments& words) {
    const int count = GameDataManager::GetItemCount(Whole(words, 0));
    if (count != Whole(words, 1)) Fail("the player has " + std::to_string(count));
}

void Statue(Driver&, const Arguments& words) {
    if (words[1] != "asleep" && words[1] != "awake") Fail("say asleep or awake");
    for (const Handle<Unit>& hero : Lobby().SelectedTowerManager().GetHeroUnits()) {
        if (!hero || hero->UnitData->Id != Whole(words, 0)) continue;
        if (hero->IsActivate != (words[1] == "awake")) Fail("it is not");
        return;
    }
    Fail("that hero does not stand on the selected field");
}

// For a hint that comes only on some stages: taps it away if it shows.
void Dismiss(Driver& driver, const Arguments& words) {
    driver.RunSeconds(1);
    if (!FindVisible(words[0]).empty()) driver.PlayLine("tap " + words[0] + "/objectTouch");
}

// The advert after a clear comes by chance, so this gives it many.
void InviteInterstitial(Driver& driver, const Arguments&) {
    for (int chance = 0; chance < 100 && FindVisible("HouseAdvert").empty(); ++chance) {
        KorvinPackageManager::ShowInterstitialByClear();
        driver.RunFrames(3);
    }
}

// Needs the journal and services of this process. The game may save again meanwhile, so this waits until the
// services hold the latest save of each document at one moment.
void SavesSent(Driver& driver, const Arguments& words) {
    auto* const journal = dynamic_cast<SaveJournal*>(&Sdk::DocumentDatabase::Instance());
    if (!journal || !journal->Services) Fail("this needs --journal and the game's own services");
    Task<> sent = journal->WaitForPendingWritesAsync();
    std::vector<std::string> differing{"any document: the saves are still pending"};
    const auto caughtUp = [&] {
        if (!sent.IsDone()) return false;
        sent.Result();
        differing = journal->CompareWithServices();
        if (!differing.empty()) sent = journal->WaitForPendingWritesAsync();
        return differing.empty();
    };
    if (!driver.RunUntil(caughtUp, words.Number(0, 60)))
        Fail("the services do not hold the last save of " + Join(differing, ", "));
}

}  // namespace

void AddPlayerCommands(Driver& driver) {
    driver.AddCommand("clear-stages COUNT", ClearStages);
    driver.AddCommand("days-played COUNT", SetDaysPlayed);
    driver.AddCommand("dismiss NODE", Dismiss);
    driver.AddCommand("owns ITEM COUNT", Owns);
    driver.AddCommand("statue UNIT asleep|awake", Statue);
    driver.AddCommand("invite-interstitial", InviteInterstitial);
    driver.AddCommand("saves-sent [SECONDS]", SavesSent);
    driver.AddCommand("lobby-stage NUMBER",
                      [](Driver&, const Arguments& words) { Lobby().SetStageForCheat(1, Whole(words, 0)); });
}

}  // namespace Drive
