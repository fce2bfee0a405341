#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

#include "engine/input/collider.h"
#include "engine/input/event_system.h"
#include "engine/scene/frame_loop.h"

namespace Engine::Input {
namespace {

class Devices {
public:
    struct PointerChange {
        TouchPhase Phase;
        Vec2 Position;
    };

    Devices() {
        FrameLoop::ReadingInput().Add([this] { Read(); });
        FrameLoop::Stopped().Add([this] { Forget(); });
    }

    // The node that has captured the input, or null.
    Node* Captor() const { return Captors.empty() ? nullptr : Captors.back().Get(); }
    // The touch as the game may know it: under a capture, only the canceling of the one it was following.
    std::optional<Touch> GameTouch() const { return touchIsCaptured ? std::nullopt : CurrentTouch; }
    bool KeysAreCaptured() const { return touchCaptor || Captor(); }

    std::deque<PointerChange> PendingPointer;
    std::vector<std::pair<Key, bool>> PendingKeys;
    std::string PendingText;
    std::vector<Handle<Node>> Captors;

    std::optional<Touch> CurrentTouch;
    Vec2 Position{0};
    std::set<Key> Held;
    std::set<Key> Pressed;
    std::string Typed;

private:
    // What was pressed and held ends with the application's run.
    void Forget() {
        PendingPointer.clear();
        PendingKeys.clear();
        PendingText.clear();
        Captors.clear();
        CurrentTouch.reset();
        Position = Vec2(0);
        Held.clear();
        Pressed.clear();
        Typed.clear();
        touchCaptor = nullptr;
        touchIsCaptured = false;
    }

    void Read() {
        ReadKeys();
        ReadPointer();
        if (!CurrentTouch) return;
        EventSystem::Dispatch(*CurrentTouch, Captor());
        if (!touchIsCaptured) Physics::Dispatch(*CurrentTouch);
    }

    void ReadKeys() {
        Pressed.clear();
        for (const auto& [key, down] : std::exchange(PendingKeys, {})) {
            if (!down) Held.erase(key);
            if (down && Held.insert(key).second) Pressed.insert(key);
        }
        Typed = std::exchange(PendingText, {});
    }

    // Takes the pending moves up to and including the next press or release.
    TouchPhase TakeChanges() {
        TouchPhase phase = TouchPhase::Moved;
        while (phase == TouchPhase::Moved && !PendingPointer.empty()) {
            phase = PendingPointer.front().Phase;
            if (phase != TouchPhase::Canceled) Position = PendingPointer.front().Position;
            PendingPointer.pop_front();
        }
        return phase;
    }

    void ReadPointer() {
        const bool down = CurrentTouch && CurrentTouch->Phase != TouchPhase::Ended &&
                          CurrentTouch->Phase != TouchPhase::Canceled;
        const bool captorChanged = std::exchange(touchCaptor, Captor()) != Captor();
        if (down && captorChanged) {
            CurrentTouch = {TouchPhase::Canceled, Position, Vec2(0)};
            return;
        }

        const Vec2 before = Position;
        const TouchPhase phase = TakeChanges();
        if (down) {
            const TouchPhase motion = Position == before ? TouchPhase::Stationary : TouchPhase::Moved;
            const bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
            CurrentTouch = {ends ? phase : motion, Position, Position - before};
        } else if (phase == TouchPhase::Began) {
            CurrentTouch = {phase, Position, Vec2(0)};
            touchIsCaptured = Captor() != nullptr;
        } else {
            CurrentTouch.reset();
        }
    }

    // Only compared, never followed.
    const Node* touchCaptor = nullptr;
    bool touchIsCaptured = false;
};

// Never destroyed, like the frame loop that calls it.
Devices& TheDevices() {
    static Devices& devices = *new Devices;
    return devices;
}

}  // namespace

std::optional<Touch> GetTouch() {
    return TheDevices().GameTouch();
}

bool TouchBegan() {
    const std::optional<Touch> touch = GetTouch();
    return touch && touch->Phase == TouchPhase::Began;
}

Vec2 PointerPosition() {
    return TheDevices().Position;
}

bool GetKey(Key key) {
    return !TheDevices().KeysAreCaptured() && TheDevices().Held.contains(key);
}

bool GetKeyDown(Key key) {
    return !TheDevices().KeysAreCaptured() && TheDevices().Pressed.contains(key);
}

bool AnyKeyDown() {
    return TouchBegan() || (!TheDevices().KeysAreCaptured() && !TheDevices().Pressed.empty());
}

const std::string& TypedText() {
    return TheDevices().Typed;
}

Subscription Capture(Node& root) {
    const Handle<Node> captor = root;
    TheDevices().Captors.push_back(captor);
    return Subscription([captor] {
        std::vector<Handle<Node>>& captors = TheDevices().Captors;
        if (const auto found = std::ranges::find(captors, captor); found != captors.end())
            captors.erase(found);
    });
}

void PushPress(Vec2 position) {
    TheDevices().PendingPointer.push_back({TouchPhase::Began, position});
}

void PushMove(Vec2 position) {
    TheDevices().PendingPointer.push_back({TouchPhase::Moved, position});
}

void PushRelease(Vec2 position) {
    TheDevices().PendingPointer.push_back({TouchPhase::Ended, position});
}

void PushCancel() {
    TheDevices().PendingPointer.push_back({TouchPhase::Canceled, Vec2(0)});
}

void PushKey(Key key, bool down) {
    TheDevices().PendingKeys.emplace_back(key, down);
}

void PushText(std::string text) {
    TheDevices().PendingText += text;
}

}  // namespace Engine::Input
