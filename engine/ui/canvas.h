// The root of an interface, and the components that act on a whole branch of one.
#pragma once

#include "engine/render/visual.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

enum class CanvasMode {
    // Covers the screen, in front of everything the camera sees. Its world positions are screen positions.
    Overlay,
    // Covers the main camera's view and follows it, so its nodes have true world positions and it sorts
    // with the world's sprites.
    Camera,
    // Stays where it is put. Inside another canvas it only gives its branch a sorting of its own.
    InPlace,
};

// What lies below it is drawn in the order of the tree. One that covers the screen measures 1080 x 2160.
class Canvas final : public WithRect<Visual> {
public:
    explicit Canvas(CanvasMode mode = CanvasMode::Overlay, Engine::Sorting sorting = {"UI"})
        : Mode(this, mode), Sorting(sorting) {}
    ~Canvas() override;

    Drawn<CanvasMode> Mode;
    Engine::Sorting Sorting;

    // Brings every live canvas and the layout below it up to date. It also happens before each drawing.
    static void ForceUpdate();
    // From the world that the node lives in, which is the screen itself under an overlay canvas.
    static Affine WorldToScreen(const Node& node);

    void Affect(VisualState& state) const override;
    void LayOutBeforeChildren() override;
    // One in place does nothing, and one over the screen at the top of the tree reads its own rectangle and
    // the screen's size, which never changes. The others follow a camera or their parent's placement.
    bool LayoutReportsChanges() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// Fades its branch, and can let the pointer through it.
class CanvasGroup : public Visual {
public:
    float Alpha = 1;
    bool BlocksRaycasts = true;

    void Affect(VisualState& state) const override {
        state.Alpha *= Alpha;
        state.CatchesPointer &= BlocksRaycasts;
    }
};

// Its branch is seen and touched only inside its rectangle.
class RectMask : public WithRect<Visual> {
public:
    void Affect(VisualState& state) const override {
        state.Clip = state.Clip.Intersection(GetRect().WorldRect());
    }
    // Its rectangle tells the node, and its place in the world is that of its node.
    bool OrderReportsChanges() const override { return true; }
};

}  // namespace Engine
