/*
 * Builds the frames, backdrops and motions that popups stand on. AddPage extends AddWindow, which
 * puts an AddFrame panel into the content node that Backdrop answers. Backdrop also attaches the
 * show and hide clips, so each popup gets them once, through that call. The clips hold references
 * to their nodes, which therefore have to live as long as the animator.
 */
#include <numbers>

#include "engine/animation/easing.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game::Kit {
namespace {

// Between a window's edges and its body: the title plate stands in the top one.
constexpr Edges BodyMargins{48, 60, 48, 104};

}  // namespace

// Only the content is scaled while the whole root fades, so a backdrop beside the content keeps
// covering the screen.
Animator& AddShowAndHide(Node& root, Node& content, float hideSeconds) {
    CanvasGroup& fade = root.GetOrAdd<CanvasGroup>();
    Animator& animator = root.Add<Animator>();
    animator.Unscaled = true;
    animator.DefaultState = "Show";
    animator.AddClip("Show", {.Length = 0.22f, .Pose = [&](float t) {
                                  // The fade is complete at half the clip, 0.11 seconds in, while
                                  // the scale is still moving; without the limit alpha would climb
                                  // to 2. OutBack carries the scale a little past 1 before it
                                  // settles.
                                  fade.Alpha = std::min(1.0f, 2 * t);
                                  content.SetLocalScale(Lerp(0.86f, 1.0f, Eased(Ease::OutBack, t)));
                              }});
    animator.AddClip("Hide", {.Length = hideSeconds, .Pose = [&](float t) {
                                  fade.Alpha = 1 - t;
                                  content.SetLocalScale(Lerp(1.0f, 0.93f, t));
                              }});
    return animator;
}

// The scale starts at a tenth of full size. It is set outright on each step, so a node should not
// have this and AddPulse together.
void AddPopIn(Node& node, float seconds) {
    Animator& animator = node.Add<Animator>();
    animator.Unscaled = true;
    animator.DefaultState = "PopIn";
    animator.AddClip("PopIn", {.Length = seconds, .Pose = [&node](float t) {
                                   node.SetLocalScale(Lerp(0.1f, 1.0f, Eased(Ease::OutBack, t)));
                               }});
}

void AddPulse(Node& node, float amount) {
    Animator& animator = node.Add<Animator>();
    animator.Unscaled = true;
    animator.DefaultState = "Pulse";
    // The amount is captured by value, as the parameter is gone when the clip plays. With 0.06 the
    // scale rises to 1.06 at a quarter of the clip, falls to 0.94 at three quarters, and is back
    // at 1 for the next round.
    const auto swell = [&node, amount](float t) {
        node.SetLocalScale(1 + amount * std::sin(2 * std::numbers::pi_v<float> * t));
    };
    animator.AddClip("Pulse", {.Length = 1.2f, .Pose = swell, .Loop = true});
}

Node& Backdrop(BasePopup& popup, Color color) {
    Node& root = RectOf(popup).Stretch().GetNode();
    // SetBackdropColor finds this node by its name, so the two must agree, and Backdrop must have
    // run before it.
    AddFill(root, "blocker", color);
    Node& content = AddRect(root, "content").GetNode();
    AddShowAndHide(root, content);
    return content;
}

void SetBackdropColor(BasePopup& popup, Color color) {
    popup.GetNode().Find("blocker")->Get<Image>()->Color = color;
}

Window AddFrame(Node& parent, Vec2 size, std::string titleKey) {
    Node& frame = Panel(parent, "frame", Surface::Cream).GetRect().Place({0, 0}, size).GetNode();
    Node& body = AddRect(frame, "body").Stretch(BodyMargins).GetNode();
    // The plate is 260 narrower than the frame: a window 920 wide gets one of 660.
    Node& plate = Panel(frame, "titleBar", Surface::Dark)
                      .GetRect()
                      .Place(Alignment::Top, {0, 52}, {size.x - 260, 128})
                      .GetNode();
    Text& title = Label(plate, "textTitle", 54);
    title.GetRect().Stretch({32, 22, 32, 10});
    // Without a key the title stays empty, for the caller to fill through Window::Title.
    if (!titleKey.empty()) Localized(title, std::move(titleKey));
    return {frame, body, title};
}

Window AddWindow(BasePopup& popup, Vec2 size, std::string titleKey, Close close) {
    const Window window = AddFrame(Backdrop(popup), size, std::move(titleKey));
    if (close == Close::Button) {
        popup.ButtonClose = &IconButton(window.Frame, "buttonClose", Tone::Red, "icon_close");
        RectOf(*popup.ButtonClose).Place(Alignment::TopRight, {18, 38}, {104, 108});
    }
    return window;
}

// Call it after the frame has all its other parts: the title plate and close button are taken out
// of the layout here, but a child added later would be stacked with the body. The padding repeats
// the body's margins, so a body 400 high makes a frame of 564.
void FitToBody(const Window& window) {
    for (Node* child : window.Frame.Children()) {
        if (child != &window.Body) child->Add<IgnoreLayout>();
    }
    LinearLayout& frame = window.Frame.Add<LinearLayout>(LayoutAxis::Column);
    frame.Padding = BodyMargins;
    frame.FitHeight = frame.StretchChildren = true;
    LinearLayout& body = window.Body.Add<LinearLayout>(LayoutAxis::Column);
    body.FitHeight = body.StretchChildren = true;
}

Window AddPage(BasePopup& popup, std::string titleKey) {
    const Window window = AddWindow(popup, {1020, 1740}, std::move(titleKey));
    SetBackdropColor(popup, Theme::Outline);
    RectTransform::Of(window.Frame).SetAnchoredPosition({0, -60});
    // These margins replace the ones from AddFrame and leave a body of 948 by 1588.
    RectTransform::Of(window.Body).Stretch({36, 52, 36, 100});
    return window;
}

Node& ScrollingWell(Node& parent, float spacing) {
    ScrollRect& scroll = AddScrollRect(Panel(parent, "well", Surface::Inset).GetNode(), "scroll");
    scroll.GetRect().Stretch({6, 6, 6, 6});
    LinearLayout& column = scroll.Content().GetNode().Add<LinearLayout>(LayoutAxis::Column, spacing);
    column.Padding = {0, 18, 0, 18};
    // The column grows with its entries, which gives the scroll view something taller than itself
    // to move.
    column.FitHeight = true;
    return column.GetNode();
}

Node& Showcase(Node& parent, float height) {
    Node& well = Panel(parent, "showcase", Surface::Inset)
                     .GetRect()
                     .StretchAcross(Alignment::Top, 0, height)
                     .GetNode();
    Rays(well, "rays").GetRect().Place({0, 0}, Vec2(height));
    return well;
}

Text& TouchPrompt(Node& parent, std::string name) {
    Text& prompt = Localized(Label(parent, std::move(name), 46, Theme::Lilac), "Common_Touch");
    // The offset counts from the parent's middle, so the prompt belongs in a node that fills the
    // screen.
    prompt.GetRect().Place({0, -760}, {900, 80});
    AddPulse(prompt.GetNode(), 0.04f);
    return prompt;
}

}  // namespace Brackmoor::Game::Kit
