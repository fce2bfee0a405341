// The finger and the keys in this frame. The mouse is the one finger; positions are on the 1080 x 2160
// screen.
#pragma once

#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/subscription.h"

namespace Engine {

class Node;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase Phase;
    Vec2 Position;
    // Since the last frame.
    Vec2 Delta;
};

// A key that prints has the code of its unshifted character: Key{'r'}.
enum class Key : int {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    R = 'r',
    F1 = 0x4000003a
};

namespace Input {

// Present from the frame of the press to that of the release, both included.
std::optional<Touch> GetTouch();
bool TouchBegan();
// Where the pointer is or last was, pressed or not.
Vec2 PointerPosition();

bool GetKey(Key key);
bool GetKeyDown(Key key);
// Whether a key went down or a touch began in this frame.
bool AnyKeyDown();
// What was typed in this frame, with '\b' for each backspace.
const std::string& TypedText();

// While the subscription lives, only the interface at and below `root` gets pointer events. A touch in
// progress is canceled, and the functions above report nothing, but for the typed text.
Subscription Capture(Node& root);

// What a host or a test feeds in. It takes effect from the next frame, and no press or release is lost:
// each gets a frame of its own.
void PushPress(Vec2 position);
void PushMove(Vec2 position);
void PushRelease(Vec2 position);
void PushCancel();
void PushKey(Key key, bool down);
void PushText(std::string text);

}  // namespace Input
}  // namespace Engine
