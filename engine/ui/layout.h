// Components that place their node's active children, each frame before drawing. A child keeps its own size
// unless the layout says otherwise; a child without a rectangle, or with IgnoreLayout, is left alone.
#pragma once

#include <span>
#include <vector>

#include "engine/render/visual.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class IgnoreLayout final : public Component {};

class LayoutGroup : public WithRect<Visual> {
public:
    Drawn<Edges> Padding{this};
    // Where the children stand when there is room to spare.
    Drawn<Alignment> Align{this, Alignment::Center};
    // Whether its own rectangle takes the width, or the height, that the children need.
    Drawn<bool> FitWidth{this, false};
    Drawn<bool> FitHeight{this, false};

    // Its fields, its rectangle and those of its children tell the node.
    bool LayoutReportsChanges() const final { return true; }
    // It draws nothing and hands nothing down; what it does to the children's places tells their nodes.
    void Affect(VisualState&) const final {}
    bool OrderReportsChanges() const final { return true; }

protected:
    // The children that it places, each now anchored at a point. Valid until the next call.
    std::span<RectTransform* const> Items();
    // Fits the rectangle to children that need `needed`, and returns the part of it that they get.
    Rect MakeRoom(Vec2 needed);
    static void MoveTo(RectTransform& item, Vec2 bottomLeft);

private:
    // Kept from frame to frame, so that finding the items allocates nothing.
    std::vector<RectTransform*> itemList;
};

enum class LayoutAxis { Row, Column };

// Left to right, or top to bottom.
class LinearLayout : public LayoutGroup {
public:
    explicit LinearLayout(LayoutAxis axis = LayoutAxis::Row, float spacing = 0)
        : Axis(this, axis), Spacing(this, spacing) {}

    Drawn<LayoutAxis> Axis;
    Drawn<float> Spacing;
    // Gives the children of a column its width, and those of a row its height.
    Drawn<bool> StretchChildren{this, false};

    void LayOutBeforeChildren() override;
    void LayOutAfterChildren() override;
};

// Cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    explicit GridLayout(Vec2 cellSize = Vec2(100), Vec2 spacing = Vec2(0), int columns = 0)
        : CellSize(this, cellSize), Spacing(this, spacing), Columns(this, columns) {}

    Drawn<Vec2> CellSize;
    Drawn<Vec2> Spacing;
    // 0 for as many as fit.
    Drawn<int> Columns;
    // Whether a last row that is not full is aligned by itself, and not by its columns.
    Drawn<bool> AlignLastRow{this, false};

    void LayOutBeforeChildren() override;
    void LayOutAfterChildren() override;
};

// Lays out the node and its active descendants now, for code that must read the result at once. A branch that
// has not changed since a pass left it as it found it is passed over.
void UpdateLayout(Node& node);

}  // namespace Engine
