/*
 * Builds the nodes that the hearts view and its thieves move about: the row of slots, the template
 * of a thief, and the points it walks between. Motion is laid down here as clips, which the code
 * of the view starts by name, so a clip renamed here must be renamed there too. Slots and thieves
 * are made from the two builders handed to the copy lists.
 */
#include <numbers>

#include "game/stage/hud/hearts_view.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {
namespace {

constexpr int WalkFrames = 4;

void BuildThief(Node& root) {
    RectTransform::Of(root).Place({0, 0}, {130, 130});
    SpriteAnimation_HeartsView& look = root.Add<SpriteAnimation_HeartsView>();
    look.ImageCharacter = &Kit::Icon(root, "picture");

    Clip action{.Length = 0.5f, .Loop = true}, grab{.Length = 0.3f, .Loop = true};
    for (int frame = 0; frame < WalkFrames; ++frame) {
        const float along = static_cast<float>(frame) / WalkFrames;
        // Spreads the frames evenly from the start of the clip: at a length of 0.5 they fall at 0,
        // 0.125, 0.25 and 0.375 seconds, and the loop then returns to frame 0. The frame is
        // captured by value because the loop variable is gone when the event fires.
        action.Events.push_back({action.Length * along, [&look, frame] { look.DrawAction(frame); }});
        grab.Events.push_back({grab.Length * along, [&look, frame] { look.DrawCatch(frame); }});
    }
    Animator& animator = root.Add<Animator>();
    animator.AddClip("Action", action);
    animator.AddClip("Catch", grab);
}

// A rectangle without size, which serves purely as a position to walk to or appear at.
Node* AddPoint(Node& parent, std::string name, Vec2 position) {
    return &AddRect(parent, std::move(name)).Place(position, {0, 0}).GetNode();
}

}  // namespace

void HeartUI::Build(Node& root) {
    constexpr Vec2 size{76, 76};
    RectTransform::Of(root).Place({0, 0}, size);
    HeartUI& heart = root.Add<HeartUI>();
    // A picture of its own beside the heart, so the slot still shows it after a thief has carried
    // the heart off.
    Kit::Icon(root, "empty", "icon_gem_empty");
    heart.ObjectHeart = &Kit::Icon(root, "objectHeart", "icon_gem").GetRect().Place({0, 0}, size).GetNode();
    heart.TransformMobPos = AddPoint(root, "transformMobPos", {0, -56});

    // The whole slot rests, swells, trembles in the thief's grip, or shrinks away.
    heart.ani = &root.Add<Animator>();
    // Resets both rotation and scale, since Catch can stop at a tilt and Hide at scale 0.
    heart.ani->AddClip("Idle", {.Pose = [&root](float) {
                           root.SetLocalRotation(0);
                           root.SetLocalScale(1);
                       }});
    heart.ani->AddClip("Action", {.Length = 0.4f, .Pose = [&root](float t) {
                                      root.SetLocalScale(1 + 0.2f * std::sin(std::numbers::pi_v<float> * t));
                                  }});
    // The sine is 0 at both t = 0 and t = 1, so the loop joins without a jump.
    heart.ani->AddClip(
        "Catch",
        {.Length = 0.3f,
         .Pose = [&root](float t) { root.SetLocalRotation(8 * std::sin(2 * std::numbers::pi_v<float> * t)); },
         .Loop = true});
    heart.ani->AddClip("Hide", {.Length = 0.25f, .Pose = [&root](float t) { root.SetLocalScale(1 - t); }});
}

HeartsView& HeartsView::Build(Node& parent) {
    Node& root = AddRect(parent, "heartsView").StretchAcross(Alignment::Top, -204, 90).GetNode();
    HeartsView& view = root.Add<HeartsView>();
    Node& row = AddRow(root, "hearts", 6).GetNode();
    view.heartList = {row, {"heart", HeartUI::Build}};
    // Thieves hang from the view and not from the row, which keeps them out of its layout and its
    // shake.
    view.monsterList = {root, {"thief", BuildThief}};
    view.transformPortal = AddPoint(root, "transformPortal", {-470, -70});
    view.transformMonsterCenter = AddPoint(root, "transformMonsterCenter", {-300, -56});
    // The flight uses just the x of this point; the thief keeps its own height.
    view.transformRunaway = AddPoint(root, "transformRunaway", {-700, 0});

    view.aniHeartsDecrease = &row.Add<Animator>();
    const auto shake = [&row](float t) {
        // Three full swings that fade as t grows: about 3.7 at the first peak, and 0 at t = 1, so
        // the row ends straight.
        row.SetLocalRotation(4 * (1 - t) * std::sin(6 * std::numbers::pi_v<float> * t));
    };
    view.aniHeartsDecrease->AddClip("Play", {.Length = 0.4f, .Pose = shake});
    return view;
}

}  // namespace Brackmoor::Game
