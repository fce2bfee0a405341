// Commands for the way through a play and the lobby, where chance picks the stages.
#include "engine/core/files.h"
#include "engine/host/data_folder.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/lobby/stage_select_view.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/stage/play/monster_manager.h"
#include "tests/drive/commands.h"

namespace Drive {
namespace {

using namespace Brackmoor;
using namespace Brackmoor::Game;
using Data::GameDataManager;

// The frames run first give a touch just made the chance to start a snap. Without them the wait
// could find the lobby still at rest from before and return at once.
StageSelectManager& SettledLobby(Driver& driver) {
    RequireGameScene();
    driver.RunFrames(5);
    StageSelectManager& lobby = StageSelectManager::Instance();
    if (!driver.RunUntil([&] { return lobby.IsAcitve() && !lobby.IsSnapping(); }, 10))
        Fail("the lobby did not come to rest");
    return lobby;
}

void Swipe(Driver& driver, const Arguments& words) {
    if (words[0] != "up" && words[0] != "down") Fail("say up or down");
    SettledLobby(driver);
    // "up" moves the finger from y 1300 to 1700 and "down" from 1300 to 900. The lobby is settled
    // before and after, so that swipes can follow one another and the next command reads a resting
    // panel.
    driver.Drag({540, 1300}, {540, words[0] == "up" ? 1700 : 900}, 0.1);
    SettledLobby(driver);
}

void SwipeToAdvert(Driver& driver, const Arguments&) {
    // Each look at the panel settles the lobby first. The limit is tested after the look, so the
    // panel reached by the hundredth swipe is still examined before the step fails.
    for (int swipes = 0; !SettledLobby(driver).SelectedStage().IsAd(); ++swipes) {
        if (swipes == 100) Fail("no advert panel came");
        driver.PlayLine("swipe up");
    }
}

// With a long drag, since a running win-streak event takes no swipes.
void SwipeToStage(Driver& driver, const Arguments&) {
    // On a panel that is no advert the finger stays still, so the command can be given without
    // knowing which panel is centred.
    if (SettledLobby(driver).SelectedStage().IsAd()) driver.Drag({540, 500}, {540, 1900});
    SettledLobby(driver);
}

// A note is a file in the data folder, so that it outlasts a restart.
std::filesystem::path NotePath(const std::string& name) {
    // The name becomes part of a path, so it is checked before the path is built. The note "first"
    // is kept as note-first.
    if (!IsPlainFileName(name)) Fail("that is no name for a note");
    return DataFolder::Path() / ("note-" + name);
}

// Reduces the panel to a text that a note can hold. A stage gives its StringId, but adverts all
// read "an advert" and the remaining panels "a lock", so two different locked panels count as the
// same.
std::string CentredPanel(Driver& driver) {
    const StageSelectView& view = SettledLobby(driver).SelectedStage();
    return view.StageTable() ? view.StageTable()->StringId : view.IsAd() ? "an advert" : "a lock";
}

void CheckPanel(Driver& driver, const Arguments& words) {
    if (words[0] != "is" && words[0] != "is-not") Fail("say is or is-not");
    const std::string shown = CentredPanel(driver), noted = ReadFile(NotePath(words[1]));
    // Fails when the comparison and the wish disagree: equal texts pass "is" and fail "is-not",
    // and differing texts do the reverse.
    if ((shown == noted) != (words[0] == "is")) Fail("the lobby shows " + shown + ", and the note " + noted);
}

int CountOf(const Arguments& words) {
    return GameDataManager::GetItemCount(static_cast<int>(words.Number(0)));
}

void CheckGained(Driver&, const Arguments& words) {
    // The note is found by the item word as typed, so "note-count 7" must come before "gained 7 5"
    // and spell the item alike. With 12 noted and 17 owned now, the gain is 5; a loss comes out
    // negative.
    const int gained = CountOf(words) - std::stoi(ReadFile(NotePath("item" + words[0])));
    if (gained != words.Number(1)) Fail("the player has gained " + std::to_string(gained));
}

void TakeAdvertOffer(Driver& driver, const Arguments&) {
    constexpr auto Limit = Data::DailyResetKind::Daily_Event_Map_Reroll;
    // The offer and both counts are taken before the tap, since the checks at the end measure the
    // change against them. The offer is a copy, so it does not depend on the panel staying
    // centred.
    const Data::DBItem offer = SettledLobby(driver).SelectedStage().AdsReward;
    const int owned = GameDataManager::GetItemCount(offer.Id);
    const int left = GameDataManager::GetDailyRemainCount(Limit);
    for (const char* line : {"tap buttonAds", "until HouseAdvert", "gone HouseAdvert 30"})
        driver.PlayLine(line);
    driver.PlayLine("until ItemRewardPopup");
    // Equality catches a reward paid twice as well as one not paid: owning 10 with an offer of 3
    // must end at 13.
    if (GameDataManager::GetItemCount(offer.Id) != owned + offer.Count) Fail("the offer was not paid once");
    if (GameDataManager::GetDailyRemainCount(Limit) != left - 1) Fail("the day's count did not fall by one");
}

// The plays since the last win-streak event decide whether the next one may start it, or must.
void SetPlaysWithoutEvent(Driver&, const Arguments& words) {
    constexpr auto Kind = Data::GameEventKind::WinStreak;
    Data::EventData* record = nullptr;
    // A record that is there is changed in place. One is created only when the lookup leaves the
    // pointer null, and if that gives null too, there is nobody to store the count for.
    GameDataManager::GetGameEvent(Kind, record);
    if (!record) record = GameDataManager::CreateGameEvent(Kind);
    if (!record) Fail("no player is loaded");
    record->Value = static_cast<int>(words.Number(0));
}

void CheckFrozen(Driver& driver, const Arguments& words) {
    RequireGameScene();
    const auto places = [] {
        std::vector<Vec2> all;
        for (const Monster* monster : MonsterManager::Instance().Monsters())
            all.push_back(monster->Position());
        return all;
    };
    const std::vector<Vec2> before = places();
    const float playTime = GameSceneManager::Instance().PlayTime;
    // Without this, two empty lists would compare equal and say nothing about whether monsters
    // stand still.
    if (before.empty()) Fail("there is no monster to watch");
    driver.RunSeconds(words.Number(0));
    // Positions are compared exactly and in list order, so a monster that appears or vanishes also
    // counts as the play going on.
    if (places() != before || GameSceneManager::Instance().PlayTime != playTime) Fail("the play went on");
}

}  // namespace

void AddFlowCommands(Driver& driver) {
    driver.AddCommand("swipe up|down", Swipe);
    driver.AddCommand("swipe-to-advert", SwipeToAdvert);
    driver.AddCommand("swipe-to-stage", SwipeToStage);
    driver.AddCommand("note-panel NOTE", [](Driver& driver, const Arguments& words) {
        WriteFileAtomically(NotePath(words[0]), CentredPanel(driver));
    });
    driver.AddCommand("panel is|is-not NOTE", CheckPanel);
    driver.AddCommand("note-count ITEM", [](Driver&, const Arguments& words) {
        WriteFileAtomically(NotePath("item" + words[0]), std::to_string(CountOf(words)));
    });
    driver.AddCommand("gained ITEM COUNT", CheckGained);
    driver.AddCommand("take-advert-offer", TakeAdvertOffer);
    driver.AddCommand("plays-without-event COUNT", SetPlaysWithoutEvent);
    driver.AddCommand("frozen SECONDS", CheckFrozen);
    driver.AddCommand("win-at-once", [](Driver&, const Arguments&) {
        RequireGameScene();
        // Runs no frame itself, so a scenario has to wait for what the win brings up.
        GameSceneManager::Instance().GameForceWin();
    });
}

}  // namespace Drive
