// What every layout is written with. Each function adds a named child, which fills its parent until it is
// placed; buttons start at their usual size, in the middle.
//
//     const Kit::Window window = Kit::AddWindow(popup, {920, 900}, "Settings_Title");
//     popup.textHint = &Kit::Localized(Kit::Body(window.Body, "textHint", 40), "Settings_Hint");
//     popup.buttonOk = &Kit::TextButton(Kit::ButtonRow(window.Body), "buttonOk", Kit::Tone::Green,
//     "Common_Confirm");
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/render/atlas.h"
#include "engine/render/particle_system.h"
#include "engine/ui/build.h"
#include "game/ui/kit/theme.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/widgets/cost_group.h"
#include "game/ui/widgets/ui_button.h"
#include "game/ui/widgets/ui_image.h"

namespace Brackmoor::Game {

namespace Kit {

inline RectTransform& RectOf(const Component& component) {
    return RectTransform::Of(component.GetNode());
}

// ---- Surfaces, pictures and texts (kit.cpp). Only surfaces catch the pointer.

// Cream is a window and Inset a well in one; Card is a raised tile on cream; Dark is a plate over the world;
// Shade is a translucent black pill; White is a rounded patch to be tinted.
enum class Surface { Cream, Inset, Card, Dark, Shade, White };
Image& Panel(Node& parent, std::string name, Surface surface);

// It keeps its proportions. An empty sprite name leaves it blank.
Image& Icon(Node& parent, std::string name, std::string_view sprite = {});
// The same, as a widget that sizes itself to fit each sprite into `box`.
UIImage& FittedImage(Node& parent, std::string name, Vec2 offset, Vec2 box);
Image& Spinner(Node& parent, std::string name);
// Slowly turning rays, to put behind a prize.
Image& Rays(Node& parent, std::string name, Color color = Theme::Gold);
// Rays, a glow and twinkles: the stage for a celebration.
Node& Spotlight(Node& parent, Vec2 offset, float size);
// A ribbon with a heading; place it at Theme::BannerSize.
Image& Banner(Node& parent, std::string key);
// A burst of sparks at each Play.
ParticleSystem& Sparks(Node& parent, std::string name, float radius);

// A Label is outlined and goes on anything; a Body is dark and goes on cream.
Text& Label(Node& parent, std::string name, float size, Color color = Colors::White);
Text& Body(Node& parent, std::string name, float size, Color color = Theme::Ink);
// Keeps the text showing a key, in whatever language is chosen.
Text& Localized(Text& text, std::string key);

Slider& ProgressBar(Node& parent, std::string name);

// ---- Buttons (kit_buttons.cpp). They shrink while pressed, can be greyed, and click however long they are
// held.

// White is to be tinted through the image named "face".
enum class Tone { Green, Blue, Red, Gold, Purple, White };
UIButton& TextButton(Node& parent, std::string name, Tone tone, std::string key = {});
UIButton& IconButton(Node& parent, std::string name, Tone tone, std::string_view icon);
// Makes a button of a node that has a look of its own, such as a card.
UIButton& MakeButton(Node& node);
// An unseen one that fills its parent, without sound or motion.
UIButton& TouchArea(Node& parent, std::string name);

// Where a button's own parts go, so that they move with it.
Node& FaceOf(UIButton& button);
// Puts an icon at the left of a text button's label.
Image& AddLeadingIcon(UIButton& button, std::string_view icon);
// A price in gold, in the middle of a button.
CostGroup& Cost(UIButton& button, std::string name);
// Hidden until SetRedDot.
Node& AddRedDot(UIButton& button, std::string name = "objRedDot");
// A centred row along the bottom of its parent.
Node& ButtonRow(Node& parent);

// ---- Popups (kit_windows.cpp)

// Fades `root` and springs `content` in with "Show", which plays on enabling, and out with "Hide". It runs
// while the game is paused.
Animator& AddShowAndHide(Node& root, Node& content, float hideSeconds = 0.12f);
// Springs a node up from nothing whenever it is switched on.
void AddPopIn(Node& node, float seconds = 0.3f);
// A gentle, endless swell.
void AddPulse(Node& node, float amount = 0.06f);

// Covers the screen, catches every touch, and answers the full-screen node that the popup's content goes in.
Node& Backdrop(BasePopup& popup, Color color = Theme::Dim);
void SetBackdropColor(BasePopup& popup, Color color);

struct Window {
    Node& Frame;
    // Inside the margins, below the title.
    Node& Body;
    Text& Title;
};

// A cream panel with a title plate, for use inside any screen.
Window AddFrame(Node& parent, Vec2 size, std::string titleKey = {});
// A backdrop with such a panel, and the popup's close button on its corner.
enum class Close { Button, None };
Window AddWindow(BasePopup& popup, Vec2 size, std::string titleKey = {}, Close close = Close::Button);

// Makes the window as tall as the body's children need, which stand one below the other across it. Texts
// among them take the height of their words with Text::FitHeight.
void FitToBody(const Window& window);

// A window that takes the whole screen but for the top bar's strip.
Window AddPage(BasePopup& popup, std::string titleKey);
// A well that fills its parent and scrolls. It answers the column for the entries.
Node& ScrollingWell(Node& parent, float spacing);
// A well with rays across the top of its parent, for a prize to stand in.
Node& Showcase(Node& parent, float height);

// "Tap to continue", pulsing near the bottom of the screen.
Text& TouchPrompt(Node& parent, std::string name);

}  // namespace Kit

}  // namespace Brackmoor::Game
