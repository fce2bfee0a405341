#include "engine/render/scene_drawing.h"

#include "engine/core/errors.h"
#include "engine/core/subscription.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/painter.h"
#include "engine/render/rasterizer.h"

namespace Engine {
namespace {

// A visual in front of the world that reports its changes, and whose own node (whatever changed below it),
// placement, tint, clip and pages are those of the last frame, adds the quads it drew then. One whose quads
// hid all before them, or that waited for a picture, is drawn anew each time. Answers whether its quads hid
// all before them.
bool DrawInFront(DrawList& list, const Visual& visual, const Affine& toTarget, const Color& tint) {
    const Node& node = visual.GetNode();
    const std::size_t kept = list.Visuals.Take(visual);
    const bool same =
        list.Visuals[kept].IsFrom(node.OwnEdition(), toTarget, list.Clip(), tint, list.Textures.Edition());
    if (same && !list.ChecksViews) {
        list.Add(list.Visuals[kept].Drawn);
        return false;
    }

    const std::size_t firstQuad = list.QuadCount();
    const int covers = list.Covers(), missing = list.MissingPictures();
    const Rect clip = list.Clip();
    Painter painter(list, toTarget, tint);
    visual.Draw(painter);
    DrawnVisual& drawn = list.Visuals[kept];
    if (list.Covers() != covers || list.MissingPictures() != missing) {
        drawn.Edition = 0;
        return list.Covers() != covers;
    }
    if (same && !(drawn.Drawn == list.StretchFrom(firstQuad))) {
        throw InvalidOperationException("The drawing of " + node.Path() +
                                        " would have been repeated from quads that it no longer gives.");
    }
    list.StretchFrom(firstQuad, drawn.Drawn);
    drawn.Edition = node.OwnEdition();
    drawn.ToTarget = toTarget;
    drawn.Clip = clip;
    drawn.Tint = tint;
    drawn.Pages = list.Textures.Edition();
    return false;
}

// Whether an item in front of the world hid all that was drawn before it.
bool DrawItems(DrawList& list, std::span<const DrawItem> items, const Affine& worldToTarget,
               const Affine& overlayToTarget, const Color& tint) {
    const Rect frame = list.Clip();
    bool worldHidden = false;
    for (const DrawItem& item : items) {
        if (item.Alpha <= 0 || item.Clip.IsEmpty()) continue;
        const Affine& view = item.Overlay ? overlayToTarget : worldToTarget;
        list.SetClip(item.Clip == VisualState::Everywhere ? frame
                                                          : frame.Intersection(view.Bounds(item.Clip)));
        const Affine toTarget = view * item.Source->GetNode().World();
        const Color itemTint = tint.WithAlpha(tint.A * item.Alpha);
        if (item.Overlay && item.Source->ReportsChanges()) {
            worldHidden = DrawInFront(list, *item.Source, toTarget, itemTint) || worldHidden;
            continue;
        }
        Painter painter(list, toTarget, itemTint);
        const int covers = list.Covers();
        item.Source->Draw(painter);
        if (item.Overlay && list.Covers() != covers) worldHidden = true;
    }
    list.SetClip(frame);
    return worldHidden;
}

void BeginScene(DrawList& list, Vec2Int targetSize) {
    list.Begin(targetSize);
    list.Background = Camera::Main() ? Camera::Main()->Background : Colors::Black;
}

}  // namespace

// A screen that covers the world, such as the lobby, is drawn without a walk through the world behind it,
// as long as it goes on covering it: each frame checks that it still does, and otherwise draws everything.
void DrawScene(DrawList& list, Vec2Int targetSize) {
    const Vec2 scale = Vec2(targetSize) / Screen::Size;
    const Affine screenToTarget = Affine::From({0, targetSize.y}, 0, {scale.x, -scale.y});
    const Affine worldToTarget = screenToTarget * Camera::MainWorldToScreen();
    BeginScene(list, targetSize);
    if (list.WorldWasHidden) {
        const std::optional<std::vector<DrawItem>> front =
            CollectOverlayOrder(Node::TopLevel(), &list.OverlayOrder);
        if (list.ChecksViews && front != CollectOverlayOrder(Node::TopLevel())) {
            throw InvalidOperationException(
                "The order in front of the world would have come from branches "
                "that no longer give it.");
        }
        if (front && DrawItems(list, *front, worldToTarget, screenToTarget, Colors::White)) return;
        BeginScene(list, targetSize);
    }
    list.WorldWasHidden =
        DrawItems(list, CollectDrawOrder(Node::TopLevel()), worldToTarget, screenToTarget, Colors::White);
}

// A branch whose visuals all report their changes, and whose edition and placement are those of the last
// frame, draws the quads it drew then. One with a sprite whose picture was not ready is drawn anew each time.
void DrawSubtree(DrawList& list, Node& root, const Affine& worldToTarget, const Color& tint) {
    // A subject that holds an image of its own camera would be drawn without end.
    static bool drawing = false;
    if (std::exchange(drawing, true)) return;
    const Subscription done([] { drawing = false; });

    const auto same = [&](const DrawnView& view) {
        return view.Root == &root && view.RootWorld == root.World() &&
               view.IsFrom(root.Edition(), worldToTarget, list.Clip(), tint, list.Textures.Edition());
    };
    const auto kept = std::ranges::find_if(list.Views, same);
    if (kept != list.Views.end() && !list.ChecksViews) {
        kept->Used = true;
        list.Add(kept->Drawn);
        return;
    }

    const std::size_t firstQuad = list.QuadCount();
    const int covers = list.Covers(), missing = list.MissingPictures();
    bool allReport = true;
    Node* const roots[] = {&root};
    const Rect clip = list.Clip();
    DrawItems(list, CollectDrawOrder(roots, &allReport), worldToTarget, worldToTarget, tint);
    // Quads that hid all before them took the start of the branch's quads with the rest: such a view is not
    // kept, and the one kept had no such quads.
    const bool hidAll = list.Covers() != covers;
    DrawnStretch drawn = hidAll ? DrawnStretch() : list.StretchFrom(firstQuad);
    if (kept != list.Views.end() && (hidAll || !(kept->Drawn == drawn))) {
        throw InvalidOperationException("The view of " + root.Path() +
                                        " would have been drawn from quads that its branch no longer gives.");
    }

    std::erase_if(list.Views, [&](const DrawnView& view) { return view.Root == &root || !view.Root; });
    if (allReport && !hidAll && list.MissingPictures() == missing) {
        list.Views.push_back(
            {{root.Edition(), worldToTarget, clip, tint, list.Textures.Edition(), std::move(drawn)},
             root,
             root.World(),
             true});
    }
}

Bitmap TakeScreenshot(Vec2Int size) {
    DrawList list;
    DrawScene(list, size);
    Bitmap picture;
    Rasterize(list, picture);
    return picture;
}

}  // namespace Engine
