// The base of every component that draws, or that changes how the nodes below it are drawn and laid out.
#pragma once

#include "engine/render/sorting.h"
#include "engine/scene/drawn.h"
#include "engine/scene/node.h"

namespace Engine {

class Painter;

// What a node hands down to its own visuals and to its children.
struct VisualState {
    static constexpr Rect Everywhere{Vec2(-1e9f), Vec2(1e9f)};

    float Alpha = 1;
    // In the world.
    Rect Clip = Everywhere;
    bool CatchesPointer = true;
    // Whether the world's units are the screen's here, with no camera between.
    bool Overlay = false;
    // Inside a canvas everything shares the canvas's sorting, and so is drawn in the order of the tree.
    const Engine::Sorting* Shared = nullptr;
    // Set for the one node whose subtree is sorted among itself and then placed as a whole.
    const Engine::Sorting* Group = nullptr;

    bool operator==(const VisualState&) const = default;
};

class Visual : public Component {
public:
    Visual* AsVisual() final { return this; }

    virtual void Affect(VisualState&) const {}
    // Whether everything its drawing and its effect on the nodes below read is known to its node's edition:
    // its fields that drawing reads are Drawn, or are set only through calls that tell the node.
    virtual bool ReportsChanges() const { return false; }
    // Whether its place in the order of drawing, and what it hands down to the nodes below, are known to its
    // node's edition, as ReportsChanges is for the whole of its drawing.
    virtual bool OrderReportsChanges() const { return ReportsChanges(); }

    // Null for a visual that draws nothing itself.
    virtual const Engine::Sorting* OwnSorting() const { return nullptr; }
    // Changes no game state.
    virtual void Draw(Painter&) const {}
    virtual bool CatchesPointerAt(Vec2 /*worldPoint*/) const { return false; }

    // The layout step, which visits everything under a canvas. These bodies note that the visual has no step
    // of its own; an override never calls them.
    virtual void LayOutBeforeChildren() { stepBefore = false; }
    virtual void LayOutAfterChildren() { stepAfter = false; }
    // Whether everything its layout steps read is known to its node's edition, as ReportsChanges is for
    // drawing: a branch that a pass of layout left as it found it is not laid out again while its edition
    // stays. One without steps of its own reads nothing.
    virtual bool LayoutReportsChanges() const { return !stepBefore && !stepAfter; }

private:
    // Whether each may be a step of its own: until the body above has run.
    bool stepBefore = true;
    bool stepAfter = true;
};

// A visual that draws. Under a canvas its sorting is not used, unless a sorting group lies between.
class Renderer : public Visual {
public:
    Drawn<Engine::Color> Color{this, Colors::White};
    Drawn<Engine::Sorting> Sorting{this};

    const Engine::Sorting* OwnSorting() const final { return &Sorting.Get(); }
    // Its sorting is Drawn, and it hands nothing down.
    void Affect(VisualState&) const final {}
    bool OrderReportsChanges() const final { return true; }
};

// Sorts the renderers at and below its node among themselves, and draws them together at its own place.
// Under a canvas it leaves the canvas's order and sorts with the world: on layer "UI" with a higher order
// than the canvas it is drawn in front of it.
class SortingGroup : public Visual {
public:
    explicit SortingGroup(Engine::Sorting sorting = {}) : Sorting(this, sorting) {}

    Drawn<Engine::Sorting> Sorting;

    void Affect(VisualState& state) const override {
        state.Shared = nullptr;
        state.Group = &Sorting.Get();
    }
    bool ReportsChanges() const override { return true; }
};

}  // namespace Engine
