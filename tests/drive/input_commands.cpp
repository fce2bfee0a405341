// Commands that stand for the finger and the keyboard.
#include <map>

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/canvas.h"
#include "tests/drive/commands.h"
#include "tests/drive/screen_query.h"

namespace Drive {
namespace {

using namespace Engine;

void Tap(Driver& driver, const Arguments& words) {
    driver.Tap(driver.PointOf(words[0]));
}

// Taps a link of a text, found by a part of its address.
void TapLink(Driver& driver, const Arguments& words) {
    for (Node* node : FindVisible(words[0])) {
        const auto* text = node->Get<TextRenderer>();
        if (!text) continue;
        const Rect area = DrawnRect(*node);
        // Points found on the screen are turned back into the text's own world coordinates, in
        // which LinkAt is asked.
        const Affine toWorld = Canvas::WorldToScreen(*node).Inverse();
        constexpr float Step = 8;
        // Tries the middle of each 8 by 8 square, row by row, and taps the first point that hits.
        // An area from y 100 to 120 is tried at 104 and 112.
        for (float y = area.Min.y + Step / 2; y < area.Max.y; y += Step) {
            for (float x = area.Min.x + Step / 2; x < area.Max.x; x += Step) {
                const auto link = text->LinkAt(toWorld.Point({x, y}));
                if (link && Contains(*link, words[1])) return driver.Tap({x, y});
            }
        }
    }
    Fail("it shows no such link");
}

// For a question that only some starts ask: taps NODE if it shows before UNTIL does.
void TapIfShown(Driver& driver, const Arguments& words) {
    const auto shows = [](const std::string& path) { return !FindVisible(path).empty(); };
    // Waiting for either node ends the wait as soon as the outcome is known, instead of using up
    // the time on starts that ask nothing. If neither shows, the step still passes.
    const bool either =
        driver.RunUntil([&] { return shows(words[0]) || shows(words[1]); }, words.Number(2, 30));
    if (either && shows(words[0])) Tap(driver, words);
}

void Drag(Driver& driver, const Arguments& words) {
    // Resolved in a statement of its own, because PointOf can run frames while it waits for a node
    // and C++ leaves the order of arguments open. FROM is thus always found before TO.
    const Vec2 from = driver.PointOf(words[0]);
    driver.Drag(from, driver.PointOf(words[1]), words.Number(2, 0.3));
}

void Press(Driver& driver, const Arguments& words) {
    // The finger stays down after this command, so "move" and "release" can carry the same touch
    // on.
    Input::PushPress(driver.PointOf(words[0]));
    driver.RunFrames();
}

void Move(Driver& driver, const Arguments& words) {
    driver.Slide(driver.PointOf(words[0]), words.Number(1, 0.2));
}

void Release(Driver& driver, const Arguments&) {
    // Lifts the finger where it already is, so the release adds no movement.
    Input::PushRelease(Input::PointerPosition());
    driver.RunFrames(2);
}

void PressKey(Driver& driver, const Arguments& words) {
    static const std::map<std::string, Key> named{{"enter", Key::Enter},
                                                  {"escape", Key::Escape},
                                                  {"f1", Key::F1},
                                                  {"space", Key::Space},
                                                  {"tab", Key::Tab}};
    // Backspace is sent as typed text, not as a key, and so needs no entry in the table.
    if (words[0] == "backspace") {
        Input::PushText("\b");
        return driver.RunFrames();
    }
    // A name outside the table must be a single character, which becomes the key itself: "a" gives
    // Key{'a'}. Names are case-sensitive, so "Enter" fails.
    if (!named.contains(words[0]) && words[0].size() != 1) Fail("there is no such key");
    const Key key = named.contains(words[0]) ? named.at(words[0]) : Key{words[0].front()};
    // Down and up each get a frame of their own, so the game can see the key held before it is let
    // go.
    for (const bool down : {true, false}) {
        Input::PushKey(key, down);
        driver.RunFrames();
    }
}

void Type(Driver& driver, const Arguments& words) {
    Input::PushText(words[0]);
    driver.RunFrames();
}

}  // namespace

void AddInputCommands(Driver& driver) {
    driver.AddCommand("tap TARGET", Tap);
    driver.AddCommand("tap-link NODE ADDRESS", TapLink);
    driver.AddCommand("tap-if-shown NODE UNTIL [SECONDS]", TapIfShown);
    driver.AddCommand("drag FROM TO [SECONDS]", Drag);
    driver.AddCommand("press TARGET", Press);
    driver.AddCommand("move TARGET [SECONDS]", Move);
    driver.AddCommand("release", Release);
    driver.AddCommand("key NAME", PressKey);
    driver.AddCommand("type TEXT", Type);
}

}  // namespace Drive
