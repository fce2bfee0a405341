// What one frame shows: textured quads in drawing order, grouped into as few draw calls as possible.
// Everything here is in pixels of the target, from its top left. A backend turns the list into pixels.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/render/draw_order.h"
#include "engine/render/font.h"
#include "engine/render/texture_pages.h"

namespace Engine {

struct Quad {
    // Maps the unit square onto the target.
    Affine Shape;
    // The texels at the square's corners (0, 0) and (1, 1).
    Vec2 TexelFrom;
    Vec2 TexelTo;
    // Multiplies each texel. With no alpha and some colour, the quad adds light.
    Pixel Tint;

    bool operator==(const Quad&) const = default;
};

struct DrawCall {
    int Page;
    Rect Clip;
    std::size_t FirstQuad;
    std::size_t QuadCount;

    bool operator==(const DrawCall&) const = default;
};

class Node;
class Visual;

// The quads of a list from one of them on, with the page and the clip of each, to be added to a later frame.
struct DrawnStretch {
    std::vector<Quad> Quads;
    // Each call's FirstQuad counts from the stretch's first quad.
    std::vector<DrawCall> Calls;

    bool operator==(const DrawnStretch&) const = default;
};

// What a visual in front of the world drew into a list, and from what: its node's edition, its painter's
// placement and tint, the clip and the pages. A later frame that finds all of it the same adds the same quads
// again without drawing the visual.
struct DrawnVisual {
    std::uint64_t Edition = 0;
    Affine ToTarget;
    Rect Clip;
    Color Tint;
    std::uint32_t Pages = 0;
    DrawnStretch Drawn;

    bool IsFrom(std::uint64_t edition, const Affine& toTarget, const Rect& clip, const Color& tint,
                std::uint32_t pages) const {
        return Edition == edition && ToTarget == toTarget && Clip == clip && Tint == tint && Pages == pages;
    }
};

// The same for a view of a branch of the tree, from its root's edition, with the world's placement in the
// target as ToTarget. A later frame that finds all of it the same adds the quads without walking the branch.
struct DrawnView : DrawnVisual {
    Handle<Node> Root;
    Affine RootWorld;
    bool Used = false;
};

// The records of the visuals drawn in this frame and in the one before, in the order they were drawn, so that
// a frame drawn as the one before finds each record at once and makes no new ones. A visual freed and another
// made at its place never matches its record: the other's node has a later edition.
class DrawnVisuals {
public:
    // This frame's record of the visual: the one of the frame before, or a new one that matches nothing. An
    // index, since taking another record may move it.
    std::size_t Take(const Visual& visual);
    DrawnVisual& operator[](std::size_t index) { return now[index].Drawn; }

    // Forgets the records of the frame before that this one did not take.
    void NextFrame();
    void Clear();

private:
    struct Kept {
        const Visual* Source = nullptr;
        DrawnVisual Drawn;
    };

    std::vector<Kept> now, before;
    std::size_t next = 0;
};

Pixel ToPixel(const Color& color);

// Whether the quad gives every pixel of `area` an opaque texel, so that nothing drawn before it shows there.
// Only quads whose texels for the area number at most `mostTexels` are looked at; others answer false.
bool HidesOpaquely(const Quad& quad, const Bitmap& page, const Rect& area, float mostTexels);

class DrawList {
public:
    // Empties the list for a new frame.
    void Begin(Vec2Int targetSize);

    // Later quads show only inside `rect`.
    void SetClip(const Rect& rect);
    const Rect& Clip() const { return clip; }

    // Whether any of the shape's unit square lies inside the clip.
    bool Shows(const Affine& shape) const {
        return !clip.IsEmpty() && shape.Bounds({Vec2(0), Vec2(1)}).Overlaps(clip);
    }

    // Draws `part` of the picture, given as fractions from its bottom left, over the shape's unit square.
    // An opaque quad that covers the whole target hides every quad before it, and they are left out.
    void Add(const Picture& picture, const Affine& shape, const Rect& part, Pixel tint);
    // How many quads have hidden all that came before them in this frame.
    int Covers() const { return covers; }

    std::size_t QuadCount() const { return quads.size(); }
    DrawnStretch StretchFrom(std::size_t firstQuad) const;
    // The same into a stretch whose room is used again.
    void StretchFrom(std::size_t firstQuad, DrawnStretch& stretch) const;
    // Adds the quads with their pages and clips; the list's own clip is left as it is.
    void Add(const DrawnStretch& stretch);
    // Pictures left out of this frame, or shown from another rendering, because theirs were not made yet.
    int MissingPictures() const { return missingPictures; }
    void NoteMissingPicture() { ++missingPictures; }

    Vec2Int TargetSize() const { return targetSize; }
    const std::vector<Quad>& Quads() const { return quads; }
    const std::vector<DrawCall>& Calls() const { return calls; }

    Color Background = Colors::Black;
    TexturePages Textures;
    // When false, no frame waits for pictures: a sprite whose copy at the size shown is not made yet is left
    // out while the pool makes it, and texts are rendered only for a while in each frame, the rest showing
    // an earlier rendering or nothing until a later frame. A window's list does so; a picture that is taken
    // waits.
    bool WaitsForPictures = true;

    // Whether this frame has time left for rendering text.
    bool MayRender() const { return WaitsForPictures || renderingSeconds < RenderingBudget; }
    void SpendRendering(double seconds) { renderingSeconds += seconds; }

    // The parts of the target where the list may give other pixels than it did when last marked shown, apart
    // from each other: none when it gives the same picture, and all of the target when it was not shown or
    // differs in size, background or pages. The pages only ever grow within an edition, so a place on them
    // holds the same texels for as long as the edition lasts: a text rendered anew or a picture packed later
    // lies elsewhere, and changes the list.
    std::vector<Rect> ChangedSinceShown() const;
    // The target holds the list's picture now.
    void MarkShown();
    // The target no longer holds what was shown: it was exposed, resized or lost.
    void ForgetShown() { shownValid = false; }

    // Whether what lies in front of the world covered all of it when the scene was last drawn into this
    // list, so that the next frame tries drawing that alone.
    bool WorldWasHidden = false;
    // The views drawn into the list in this frame or the one before; see DrawSubtree.
    std::vector<DrawnView> Views;
    // The same for the visuals in front of the world that report their changes; see DrawScene.
    DrawnVisuals Visuals;
    // The order of what lies in front of the world, in the frame in which it was last collected.
    OverlayOrderMemory OverlayOrder;
    // Walks every view and draws every such visual, and throws where one that would have been drawn from
    // the frame before gives other quads now, or where the order in front of the world taken from the frame
    // before differs from the one walked now. For tests of the game as a whole.
    bool ChecksViews = false;

private:
    static constexpr double RenderingBudget = 0.002;

    // What decides the pixels of a frame, but for the pages' texels.
    struct Commands {
        Vec2Int TargetSize{0};
        Color Background;
        std::uint32_t Edition = 0;
        std::vector<Quad> Quads;
        std::vector<DrawCall> Calls;
    };

    double renderingSeconds = 0;
    Vec2Int targetSize{0};
    Rect clip;
    std::vector<Quad> quads;
    std::vector<DrawCall> calls;
    int covers = 0;
    int missingPictures = 0;
    Commands shown;
    bool shownValid = false;
    std::uint64_t keptWithFont = 0;
};

}  // namespace Engine
