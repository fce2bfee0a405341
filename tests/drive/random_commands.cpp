// Random play: whatever a restless finger can do, chosen from the run's seed.
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "game/data/player/game_data_manager.h"
#include "game/ui/widgets/ui_button.h"
#include "tests/drive/commands.h"
#include "tests/drive/screen_query.h"

namespace Drive {
namespace {

using namespace Brackmoor;

class Finger {
public:
    explicit Finger(Driver& driver) : driver(driver) {}

    void DoSomething() {
        const int choice = random.Next(100);
        if (choice < 45) return driver.Tap(AnyButton());
        if (choice < 55) return driver.Tap(Anywhere());
        if (choice < 75) return driver.Drag(AnyButton(), Anywhere(), 0.1);
        if (choice < 82) return driver.Drag(Anywhere(), Anywhere(), 0.1);
        if (choice < 83) return PutAside();
        driver.RunFrames(random.Next(120));
    }

private:
    Vec2 Anywhere() { return Vec2(random.Next(1080), random.Next(2160)); }

    // A covered button gives way to any point.
    Vec2 AnyButton() {
        auto buttons = Scenes::FindAll<UIButton>();
        std::erase_if(buttons, [](const UIButton* button) { return !IsVisible(button->GetNode()); });
        if (buttons.empty()) return Anywhere();
        const Node& button = buttons[random.Next(static_cast<int>(buttons.size()))]->GetNode();
        return ReachablePoint(button.Parent()->Name + "/" + button.Name).value_or(Anywhere());
    }

    void PutAside() {
        FrameLoop::PauseChanged().Raise(true);
        driver.RunFrames();
        FrameLoop::PauseChanged().Raise(false);
    }

    Driver& driver;
    Random random{static_cast<std::uint64_t>(Random::Shared().Next(1 << 30))};
};

void PlayAtRandom(Driver& driver, const Arguments& words) {
    Finger finger(driver);
    const auto end = Time::FrameCount() + static_cast<std::int64_t>(words.Number(0));
    while (Time::FrameCount() < end && !FrameLoop::IsQuitRequested()) {
        finger.DoSomething();
        for (const Data::DBItem& item : Data::GameDataManager::Items()) {
            if (item.Count < 0) Fail(Format("the player has {0} of item {1}", item.Count, item.Id));
        }
    }
}

}  // namespace

void AddRandomCommands(Driver& driver) {
    driver.AddCommand("random-play FRAMES", PlayAtRandom);
}

}  // namespace Drive
