// Random play: whatever a restless finger can do while the network and the services come and go, all chosen
// from the run's seed. Now and then, and at the end, it proves that the lobby can still be reached.
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/host/data_folder.h"
#include "engine/net/reachability.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/towers/tower_shop_manager.h"
#include "game/data/player/game_data_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/ui/widgets/ui_button.h"
#include "services/server.h"
#include "tests/drive/commands.h"
#include "tests/drive/screen_query.h"
#include "tests/drive/way_to_lobby.h"

namespace Drive {
namespace {

using namespace Brackmoor;
using namespace Brackmoor::Game;

constexpr std::int64_t FramesBetweenChecks = 6000;

std::int64_t FramesIn(double seconds) {
    return std::lround(seconds / HeadlessHost::FrameLength);
}

class Finger {
public:
    Finger(Driver& driver, Random& random) : driver(driver), random(random) {}

    void DoSomething() {
        const int choice = random.Next(100);
        if (choice < 40) return driver.Tap(AnyButton());
        if (choice < 50) return driver.Tap(Anywhere());
        if (choice < 60) return PlacePiece();
        if (choice < 72) return driver.Drag(AnyButton(), Anywhere(), 0.1);
        if (choice < 80) return driver.Drag(Anywhere(), Anywhere(), 0.1);
        if (choice < 82) return PutAside();
        driver.RunFrames(random.Next(120));
    }

private:
    Vec2 Anywhere() { return Vec2(random.Next(1080), random.Next(2160)); }

    // Mostly one that has been tapped less, so that the run goes deep into every screen. A covered button
    // gives way to any point.
    Vec2 AnyButton() {
        std::vector<std::string> buttons;
        for (const UIButton* button : Scenes::FindAll<UIButton>()) {
            const Node& node = button->GetNode();
            if (IsVisible(node)) buttons.push_back(node.Parent()->Name + "/" + node.Name);
        }
        if (buttons.empty()) return Anywhere();
        const std::string& one = buttons[random.Next(static_cast<int>(buttons.size()))];
        const std::string& other = buttons[random.Next(static_cast<int>(buttons.size()))];
        const std::string& chosen = taps[other] < taps[one] ? other : one;
        ++taps[chosen];
        return ReachablePoint(chosen).value_or(Anywhere());
    }

    // From one of the offers to any cell of the field, before a wave.
    void PlacePiece() {
        const GameSceneManager* play = GameSceneManager::Existing();
        const StageSelectManager* lobby = StageSelectManager::Existing();
        if (!play || !lobby || lobby->IsAcitve() || play->GameState() != GameState::WaveReady)
            return driver.Tap(AnyButton());
        const std::vector<TileShopSlotController*>& slots = TowerShopManager::Instance().Slots;
        if (slots.empty()) return;
        Node& slot = slots[random.Next(static_cast<int>(slots.size()))]->GetNode();
        const FieldManager& field = StageSelectManager::Instance().SelectedFieldManager();
        const std::string cell =
            fmt::format("cell:{},{}", random.Next(field.FieldWidth()), random.Next(field.FieldHeight()));
        driver.Drag(RectTransform::Of(slot).ScreenRect().Center(), driver.PointOf(cell), 0.3);
    }

    // The window put aside, mostly for a moment and now and then for minutes.
    void PutAside() {
        FrameLoop::FocusChanged().Raise(false);
        FrameLoop::PauseChanged().Raise(true);
        driver.RunFrames(random.Next(10) == 0 ? random.Next(FramesIn(180)) : random.Next(30));
        FrameLoop::PauseChanged().Raise(false);
        FrameLoop::FocusChanged().Raise(true);
    }

    Driver& driver;
    Random& random;
    std::map<std::string, int> taps;
};

// One at a time: the network gone, or a service of the stand-ins broken in one of its ways. Errors are
// forgiven while it lasts and for a while after, since what it broke may still be on its way.
class Outages {
public:
    Outages(Driver& driver, Random& random) : driver(driver), random(random) {}
    ~Outages() { End(); }
    Outages(const Outages&) = delete;
    Outages& operator=(const Outages&) = delete;

    void Update() {
        const std::int64_t now = Time::FrameCount();
        if (broken && now >= until) End();
        if (!broken && now >= forgivenUntil) driver.ExcuseErrors(false);
        if (!broken && random.Next(150) == 0) Begin();
    }

    void End() {
        if (!broken) return;
        Reachability::SetReachable(true);
        if (driver.OwnServices) driver.OwnServices->SetCondition("all", Services::Condition::Up);
        broken = false;
        forgivenUntil = Time::FrameCount() + FramesIn(Aftermath);
        driver.LetClockRunOn(false);
    }

    int Count() const { return count; }

private:
    static constexpr double Aftermath = 40;

    void Begin() {
        static constexpr std::array Names{"app-settings", "auth",     "cloud-auth", "custom-token",
                                          "documents",    "identity", "logging",    "ping",
                                          "storage",      "time",     "ntp",        "pages"};
        static constexpr std::array Ways{Services::Condition::Down, Services::Condition::Failing,
                                         Services::Condition::Nonsense, Services::Condition::Silent};
        broken = true;
        ++count;
        driver.ExcuseErrors(true);
        until = Time::FrameCount() + FramesIn(1 + random.Next(60));
        if (!driver.OwnServices || random.Next(3) == 0) return Reachability::SetReachable(false);
        const auto way = Ways[random.Next(static_cast<int>(Ways.size()))];
        // A silent service holds the clock to real time while it is asked, so its silence is kept short.
        if (way == Services::Condition::Silent) {
            driver.LetClockRunOn(true);
            until = Time::FrameCount() + FramesIn(1 + random.Next(5));
        }
        driver.OwnServices->SetCondition(Names[random.Next(static_cast<int>(Names.size()))], way);
    }

    Driver& driver;
    Random& random;
    bool broken = false;
    std::int64_t until = 0, forgivenUntil = 0;
    int count = 0;
};

void CheckItems() {
    for (const Data::DBItem& item : Data::GameDataManager::Items()) {
        if (item.Count < 0) Fail(Format("the player has {0} of item {1}", item.Count, item.Id));
    }
}

// What a quit leaves for the process that goes on after it.
std::filesystem::path FramesLeftNote() {
    return DataFolder::Path() / "note-random-frames-left";
}

void PlayAtRandom(Driver& driver, const Arguments& words) {
    std::int64_t left = std::llround(words.Number(0));
    const bool goesOn = std::filesystem::exists(FramesLeftNote());
    if (goesOn) {
        left = std::stoll(ReadFile(FramesLeftNote()));
        std::filesystem::remove(FramesLeftNote());
    }
    Random random{static_cast<std::uint64_t>(Random::Shared().Next(1 << 30)) ^
                  static_cast<std::uint64_t>(left)};
    Finger finger(driver, random);
    Outages outages(driver, random);
    std::set<std::string> seen;
    int checks = 0;

    // A sanitizer's report ends the process at once, so the seed comes first.
    fmt::print("random-play: seed {}, {} frames to go\n", driver.Seed, left);
    std::fflush(stdout);
    const std::int64_t first = Time::FrameCount(), end = first + left;
    // After a quit the game starts from its title, and must find its way to the lobby again.
    std::int64_t nextCheck = goesOn ? first : first + FramesBetweenChecks;
    const auto check = [&] {
        outages.End();
        ReachLobby(driver);
        ++checks;
        nextCheck = Time::FrameCount() + FramesBetweenChecks;
    };
    try {
        while (Time::FrameCount() < end && !FrameLoop::IsQuitRequested()) {
            outages.Update();
            finger.DoSomething();
            CheckItems();
            seen.insert(Whereabouts());
            if (Time::FrameCount() >= nextCheck) check();
        }
        if (!FrameLoop::IsQuitRequested()) check();
    } catch (const std::exception& error) {
        Fail(fmt::format("{} (seed {}, {} frames in; play it again with --seed {})", error.what(),
                         driver.Seed, Time::FrameCount() - first, driver.Seed));
    }

    const std::int64_t played = Time::FrameCount() - first;
    fmt::print(
        "random-play: seed {}, {} frames, {} outages, {} errors forgiven, {} times at the lobby{}\n"
        "  seen: {}\n",
        driver.Seed, played, outages.Count(), driver.ExcusedErrors(), checks,
        FrameLoop::IsQuitRequested() ? ", then a quit" : "", Join({seen.begin(), seen.end()}, ", "));
    std::fflush(stdout);
    if (FrameLoop::IsQuitRequested() && played < left) {
        WriteFileAtomically(FramesLeftNote(), std::to_string(left - played));
        driver.RequestRestart(true);
    }
}

}  // namespace

void AddRandomCommands(Driver& driver) {
    driver.AddCommand("random-play FRAMES", PlayAtRandom);
}

}  // namespace Drive
