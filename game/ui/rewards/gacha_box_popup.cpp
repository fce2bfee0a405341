/*
 * Plays the opening of a reward box and tells whoever waits on the popup when it is over. Build
 * makes one box, one light and one animator, and adds a clip for each of three sprites; the clips
 * share PoseBox and the same two timed events. Show picks a clip, the event at Opened sets off the
 * sparks, and the one at the clip's end sets the result through EndAnimation.
 */
#include "game/ui/rewards/gacha_box_popup.h"

#include <cmath>

#include "engine/animation/easing.h"
#include "game/data/item_enums.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {
namespace {

constexpr float ClipSeconds = 1.7f;
// The shares of the clip at which the box has landed, and at which it bursts open.
constexpr float Landed = 0.2f, Opened = 0.65f;

// It drops in, rattles harder and harder, and springs open.
void PoseBox(Node& box, Node& light, float t) {
    // Grows from 0 at Landed to 1 at Opened: at t = 0.425 it is 0.5, so the box swings by up to 6
    // degrees.
    const float rattle = t < Opened ? std::max(0.0f, (t - Landed) / (Opened - Landed)) : 0;
    const float burst = Eased(Ease::OutBack, (t - Opened) / 0.15f);
    box.SetLocalPosition({0, 700 * (1 - Eased(Ease::InQuad, t / Landed))});
    box.SetLocalRotation(12 * rattle * std::sin(t * 70));
    box.SetLocalScale(t < Opened ? Vec2(1 + 0.1f * rattle, 1 - 0.12f * rattle) : Vec2(1 + 0.2f * burst));
    light.SetActive(t >= Opened);
    light.SetLocalScale(Lerp(0.1f, 1.0f, burst));
}

}  // namespace

void GachaBoxPopup::Build(Node& root) {
    GachaBoxPopup& popup = root.Add<GachaBoxPopup>();
    Node& content = Kit::Backdrop(popup, Theme::DeepDim);
    Node& light = Kit::Spotlight(content, {0, 0}, 1200);
    light.SetActive(false);
    Image& box = Kit::Icon(content, "box");
    popup.animator = &box.GetRect().Place({0, 0}, {400, 400}).GetNode().Add<Animator>();
    popup.animator->Unscaled = true;
    ParticleSystem& sparks = Kit::Sparks(content, "sparks", 340);

    const auto addClip = [&](const char* state, const std::string& sprite) {
        // The sprites are looked up here and kept in the pose, which therefore never needs the
        // name after addClip has returned.
        const auto pose = [&, shut = RequireSprite(sprite), open = RequireSprite(sprite + "_open")](float t) {
            box.Sprite = t < Opened ? shut : open;
            PoseBox(box.GetNode(), light, t);
        };
        popup.animator->AddClip(state, {.Length = ClipSeconds,
                                        .Pose = pose,
                                        .Events = {{Opened * ClipSeconds, [&sparks] { sparks.Play(); }},
                                                   {ClipSeconds, [&popup] { popup.EndAnimation(); }}}});
    };
    addClip(Ani_01, "icon_box_wood");
    addClip(Ani_02, "icon_box_iron");
    addClip(Ani_03, "icon_box_gold");
}

void GachaBoxPopup::Show(int boxId) {
    using enum Data::ItemKind;
    StartTasking();
    // An id other than those of the first two boxes plays the gold clip.
    animator->Play(boxId == ItemId(Box_01) ? Ani_01 : boxId == ItemId(Box_02) ? Ani_02 : Ani_03);
}

}  // namespace Brackmoor::Game
