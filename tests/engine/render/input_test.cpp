/*
 * Feeds presses, moves, releases, keys and typed text into Input, runs frames, and checks which
 * widget hears of them. Listener writes down each callback as a word, and a test takes the record
 * after a gesture, so both the order and the absence of events are checked. The last test leaves
 * pointers aside and asks Physics which colliders lie at a point.
 */
#include "engine/core/time.h"
#include "engine/input/collider.h"
#include "engine/input/event_system.h"
#include "engine/ui/build.h"
#include "tests/support/engine/engine_test.h"

namespace Engine {
namespace {

using Testing::RunFrames;

// The centre of a canvas of 1080 by 2160, which is also the centre of a widget placed at {0, 0}.
constexpr Vec2 Middle{540, 1080};

struct Listener : Component, PointerHandler {
    void OnPointerDown(PointerEvent&) override { Heard += "down "; }
    void OnPointerUp(PointerEvent&) override { Heard += "up "; }
    void OnPointerExit(PointerEvent&) override { Heard += "exit "; }
    void OnPointerClick(PointerEvent&) override { Heard += "click "; }
    // Hands over the record and empties it, so the next call tells of later events alone.
    std::string Take() { return std::exchange(Heard, {}); }

    std::string Heard;
};

struct HandsOver : Component, DragHandler {
    void OnDrag(PointerEvent& event) override {
        event.HandDragTo(GetNode().GetInParent<ScrollRect>()->GetNode());
    }
};

class Pointer : public Testing::EngineTest {
protected:
    static Listener& AddListener(Node& parent, Vec2 size = Vec2(200)) {
        return AddFill(parent, "widget", Colors::Clear)
            .GetRect()
            .Place({0, 0}, size)
            .GetNode()
            .Add<Listener>();
    }

    // Both events go in before a frame runs. The press takes the first frame, the release the
    // second, and in the third the touch is gone.
    static void Tap(Vec2 point) {
        Input::PushPress(point);
        Input::PushRelease(point);
        RunFrames(3);
    }

    // Moves go one to a frame, and the release comes where the last move ended, so it adds no
    // travel.
    static void Drag(Vec2 from, Vec2 step, int steps) {
        Input::PushPress(from);
        RunFrames();
        for (int i = 0; i < steps; ++i) {
            Input::PushMove(from += step);
            RunFrames();
        }
        Input::PushRelease(from);
        RunFrames();
    }

    Node& root = Node::Create("root");
    Node& canvas = AddCanvas(root, "canvas").GetNode();
};

TEST_F(Pointer, EveryPhaseGetsAFrameEvenWhenAllArriveAtOnce) {
    Input::PushMove({1, 1});
    Input::PushPress({5, 5});
    Input::PushRelease({8, 5});
    Input::PushKey(Key::R, true);
    Input::PushKey(Key::R, false);
    RunFrames();
    EXPECT_TRUE(Input::TouchBegan());
    EXPECT_TRUE(Input::GetKeyDown(Key::R));
    RunFrames();
    EXPECT_EQ(Input::GetTouch()->Phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch()->Delta, Vec2(3, 0));
    EXPECT_FALSE(Input::AnyKeyDown());
    RunFrames();
    EXPECT_FALSE(Input::GetTouch());
}

TEST_F(Pointer, OnlyTheTopmostTargetHears) {
    Listener& below = AddListener(canvas, Vec2(600));
    Listener& above = AddListener(canvas);
    // The icon listens to nothing, so what lands on it must reach its parent.
    AddFill(above.GetNode(), "icon", Colors::White);
    Tap(Middle);
    EXPECT_EQ(above.Take(), "down up click ");
    // Four steps of 50 end 200 from the middle: outside the upper widget, which reaches 100, but
    // over the lower one, which reaches 300.
    Drag(Middle, {50, 0}, 4);
    EXPECT_EQ(above.Take(), "down exit up ");
    EXPECT_EQ(below.Take(), "");

    above.GetNode().Add<CanvasGroup>().BlocksRaycasts = false;
    Tap(Middle);
    EXPECT_EQ(below.Take(), "down up click ");
}

TEST_F(Pointer, ATargetMayShrinkOrVanishUnderTheFinger) {
    Listener& button = AddListener(canvas);
    Input::PushPress(Middle + Vec2(98, 0));
    RunFrames();
    // At 0.9 the edge comes in from 100 to 90, leaving the finger at 98 outside, yet the press
    // still counts as a click.
    button.GetNode().SetLocalScale(0.9f);
    Input::PushRelease(Middle + Vec2(98, 0));
    RunFrames();
    EXPECT_EQ(button.Take(), "down up click ");

    Input::PushPress(Middle);
    RunFrames();
    button.GetNode().Destroy();
    RunFrames();
    Input::PushRelease(Middle + 50.0f);
    RunFrames();
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(Pointer, ADragHandedToAListCancelsTheClickGlidesAndSpringsBack) {
    // With game time stopped, the glide and the spring must run on real time.
    Time::SetScale(0);
    ScrollRect& list = AddScrollRect(canvas, "list");
    list.GetRect().Place({0, 0}, {600, 1000});
    list.Content().SetHeight(3000);
    Listener& row = AddListener(list.Content().GetNode(), {600, 3000});
    row.GetNode().Add<HandsOver>();
    // The list spans 580 to 1580 in height, so a tap at 480 falls below its visible part.
    Tap(Middle - Vec2(0, 600));
    EXPECT_EQ(row.Take(), "") << "the clipped part";

    Drag(Middle, {3, 25}, 9);
    EXPECT_EQ(row.Take(), "down up ");
    EXPECT_NEAR(list.Content().AnchoredPosition().y, 220, 25);
    Testing::RunSeconds(4);
    EXPECT_GT(list.Content().AnchoredPosition().y, 500);
    EXPECT_EQ(list.Content().AnchoredPosition().x, 0);

    // Zero is the far end: 3000 of content less 1000 of view gives 2000. The drag pulls past it,
    // and the spring must return to it exactly.
    list.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(list.Content().AnchoredPosition().y, 2000);
    Drag(Middle, {0, 40}, 8);
    EXPECT_GT(list.Content().AnchoredPosition().y, 2050);
    Testing::RunSeconds(1.5);
    EXPECT_EQ(list.Content().AnchoredPosition().y, 2000);
    Time::SetScale(1);
}

TEST_F(Pointer, AFieldTakesTypingUntilAPressElsewhere) {
    InputField& field = AddInputField(canvas, "field", nullptr);
    RectTransform::Of(field.GetNode()).Place({0, 0}, {400, 100});
    field.CharacterLimit = 3;
    std::string ended;
    field.OnEndEdit.Add([&](const std::string& text) { ended = text; });
    Tap(Middle);
    // The backspace takes é away, then 日 and 本 fill the limit of three characters and 語 is
    // dropped.
    Input::PushText("aé\b日本語");
    RunFrames();
    Tap({10, 10});
    Input::PushText("\b");
    RunFrames();
    EXPECT_EQ(EventSystem::Selected(), nullptr);
    EXPECT_EQ(ended, "a日本");
    EXPECT_EQ(field.GetText(), "a日本");
}

TEST_F(Pointer, ACaptureCancelsTheTouchAndHidesTheNextFromTheGame) {
    Listener& modal = AddListener(canvas);
    Listener& game = AddListener(canvas);
    Input::PushPress(Middle);
    RunFrames();
    // The capture lasts until this subscription is reset. The game's widget, added later and so on
    // top, gets its up without a click.
    Subscription capture = Input::Capture(modal.GetNode());
    RunFrames();
    EXPECT_EQ(Input::GetTouch()->Phase, TouchPhase::Canceled);
    EXPECT_EQ(game.Take(), "down up ");

    Input::PushPress(Middle);
    Input::PushKey(Key::R, true);
    RunFrames();
    EXPECT_FALSE(Input::GetTouch() || Input::AnyKeyDown());
    Input::PushRelease(Middle);
    RunFrames();
    EXPECT_EQ(modal.Take(), "down up click ");

    capture.Reset();
    Tap(Middle);
    EXPECT_EQ(game.Take(), "down up click ");
    // Let go of the key, so that no later test finds it held.
    Input::PushKey(Key::R, false);
    RunFrames();
}

TEST_F(Pointer, PointQueriesGoByLayerThenByNearness) {
    const auto box = [&](int layer, Vec2 position) {
        Node& node = root.AddChild("box");
        node.Layer = layer;
        node.SetLocalPosition(position);
        return &node.Add<BoxCollider>();
    };
    BoxCollider* const tile = box(13, {0, 0});
    BoxCollider* const far = box(12, {0.4f, 0});
    BoxCollider* const near = box(12, {0.1f, 0});
    box(12, {0.6f, 0});
    box(5, {0, 0});
    box(12, {0, 0})->SetEnabled(false);
    // Layer 12 comes before 13 although it is named second, and within it 0.1 comes before 0.4.
    // The box at 0.6 does not reach the point, layer 5 is not asked for, and a disabled collider
    // is passed over.
    EXPECT_EQ(Physics::OverlapPoint({0, 0}, {13, 12}), (std::vector{near, far, tile}));
}

}  // namespace
}  // namespace Engine
