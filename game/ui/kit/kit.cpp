/*
 * Makes the basic pieces that layouts are put together from: surfaces, icons, texts and a few
 * moving effects. The larger ones are built on the smaller, so a change to Icon or Label also
 * reaches the spinner, the rays, the spotlight and the banner. The effects run on unscaled time.
 */
#include "game/ui/kit/kit.h"

#include "packages/localization/localization_text.h"

namespace Brackmoor::Game::Kit {
namespace {

// Here t goes from 0 to 1 over a turn, so a quarter of the way gives -90 degrees. The turn ends at
// the angle where it began, which lets the loop repeat without a jump.
void AddSpin(Node& node, float secondsPerTurn) {
    Animator& animator = node.Add<Animator>();
    animator.Unscaled = true;
    animator.DefaultState = "Spin";
    animator.AddClip("Spin", {.Length = secondsPerTurn,
                              .Pose = [&node](float t) { node.SetLocalRotation(-360 * t); },
                              .Loop = true});
}

}  // namespace

Image& Panel(Node& parent, std::string name, Surface surface) {
    // The order must match Surface, whose value is the index: Dark is 3 and picks "panel_dark". A
    // new surface needs its sprite at the same place.
    constexpr std::array sprites{"panel_cream", "panel_inset", "panel_card",
                                 "panel_dark",  "panel_shade", "panel_white"};
    return AddImage(parent, std::move(name), RequireSprite(sprites[static_cast<int>(surface)]));
}

Image& Icon(Node& parent, std::string name, std::string_view sprite) {
    Image& icon = AddImage(parent, std::move(name), sprite.empty() ? nullptr : RequireSprite(sprite));
    icon.PreserveAspect = true;
    // An icon lets the pointer through, so one that lies on a button does not take the press from
    // it.
    icon.RaycastTarget = false;
    return icon;
}

UIImage& FittedImage(Node& parent, std::string name, Vec2 offset, Vec2 box) {
    Image& image = Icon(parent, std::move(name));
    // The box is given twice: here as the starting size, and below as the limit that later sprites
    // are fitted into.
    image.GetRect().Place(offset, box);
    return image.GetNode().Add<UIImage>(image, box);
}

Image& Spinner(Node& parent, std::string name) {
    Image& spinner = Icon(parent, std::move(name), "icon_spinner");
    AddSpin(spinner.GetNode(), 1);
    return spinner;
}

Image& Rays(Node& parent, std::string name, Color color) {
    Image& rays = Icon(parent, std::move(name), "glow_rays");
    rays.Color = color;
    // A turn in 18 seconds is 20 degrees a second.
    AddSpin(rays.GetNode(), 18);
    return rays;
}

Node& Spotlight(Node& parent, Vec2 offset, float size) {
    Node& light = AddRect(parent, "spotlight").Place(offset, Vec2(size)).GetNode();
    Rays(light, "rays", Theme::Gold.WithAlpha(0.6f));
    Icon(light, "glow", "glow_round").Color = Theme::Gold.WithAlpha(0.4f);
    // The twinkles start within 0.7 of the light's size: a spotlight of 1300 scatters them over a
    // square of 910.
    AddRect(light, "twinkles")
        .GetNode()
        .Add<ParticleSystem>(ParticleSettings{.Sprite = RequireSprite("icon_sparkle"),
                                              .Burst = 8,
                                              .Rate = 9,
                                              .Loop = true,
                                              .PlayOnEnable = true,
                                              .Lifetime = {0.8f, 1.5f},
                                              .Speed = {20, 70},
                                              .Area = Vec2(size * 0.7f),
                                              .Size = {30, 70},
                                              .EndScale = 0.3f,
                                              .Spin = {-90, 90},
                                              .Unscaled = true});
    return light;
}

Image& Banner(Node& parent, std::string key) {
    Image& ribbon = AddImage(parent, "banner", RequireSprite("ribbon"));
    ribbon.RaycastTarget = false;
    // The larger bottom margin lifts the heading above the ribbon's middle. At a height of 170 it
    // leaves 106 for the text.
    Localized(Label(ribbon.GetNode(), "textTitle", 66), std::move(key)).GetRect().Stretch({110, 52, 110, 12});
    return ribbon;
}

// PlayOnEnable is not set here, unlike in Spotlight. Speed and size grow with the radius: 50 gives
// speeds of 100 to 200 and sparks of 10 to 20.
ParticleSystem& Sparks(Node& parent, std::string name, float radius) {
    return AddRect(parent, std::move(name))
        .GetNode()
        .Add<ParticleSystem>(ParticleSettings{.Sprite = RequireSprite("icon_sparkle"),
                                              .Burst = 14,
                                              .Lifetime = {0.4f, 0.7f},
                                              .Speed = {radius * 2, radius * 4},
                                              .Drag = 3,
                                              .Size = {radius * 0.2f, radius * 0.4f},
                                              .EndScale = 0.3f,
                                              .Spin = {-200, 200},
                                              .Unscaled = true});
}

// The style lets the text shrink to half its size, but not below Theme::SmallestText: 88 may go
// down to 44, while 46 stops at 26 instead of 23.
Text& Label(Node& parent, std::string name, float size, Color color) {
    return AddText(parent, std::move(name), {}, Theme::Outlined(size), color);
}

Text& Body(Node& parent, std::string name, float size, Color color) {
    return AddText(parent, std::move(name), {}, Theme::Plain(size), color);
}

Text& Localized(Text& text, std::string key) {
    text.GetNode().Add<Korvin::Table::Extension::Localization::LocalizationText>(std::move(key));
    return text;
}

Slider& ProgressBar(Node& parent, std::string name) {
    return AddSlider(parent, std::move(name), RequireSprite("bar_track"), RequireSprite("bar_fill"), 8);
}

}  // namespace Brackmoor::Game::Kit
